#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// The base of the components that switch a list of other objects. Entries that are missing or destroyed are skipped.
class SceneObjectSwitch : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void SetControlledActive(bool active) const;

private:
    std::vector<Ref<SceneObject>> m_ControlledSceneObjects;
};

/// Its objects are on while it is enabled, and off once it is disabled.
class SetSceneObjectActive : public SceneObjectSwitch
{
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Switches its objects on some time after it is enabled. Enabling it again switches them off and starts over.
class DelaySetSceneObjectActive : public SceneObjectSwitch
{
    PMR_DESCRIBED;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_DelayTime = 0.0f; ///< Seconds of game time.
    float m_DelayTimePassed = 0.0f;
    bool m_SceneObjectActive = false;
};

} // namespace Palomir
