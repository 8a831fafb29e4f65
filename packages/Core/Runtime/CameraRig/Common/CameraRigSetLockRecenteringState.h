#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Sets the map camera's recentering lock when it is enabled, and the opposite when it is disabled. Without a map
/// camera it does nothing.
class CameraRigSetLockRecenteringState : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void OnEnable() override { SetLock(m_lockRecentering); }
    void OnDisable() override { SetLock(!m_lockRecentering); }

private:
    static void SetLock(bool locked);

    bool m_lockRecentering = true;
};

} // namespace Palomir
