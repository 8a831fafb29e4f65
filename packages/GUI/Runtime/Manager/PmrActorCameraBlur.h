#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace Palomir
{

/// Blurs the map camera's blur setting while it is enabled, and clears that blur when it is disabled. It does nothing
/// unless the main-camera service's map camera is the rig map camera.
class PmrActorCameraBlur : public Behaviour
{
    PMR_DESCRIBED;

public:
    float blur = 0.5f;
    std::string blurSettingName;

protected:
    void OnEnable() override;
    /// Leaves the blur alone while the application quits.
    void OnDisable() override;

private:
    void SetCameraBlur(float amount) const;
};

} // namespace Palomir
