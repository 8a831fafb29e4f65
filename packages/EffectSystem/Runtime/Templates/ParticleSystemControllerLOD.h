#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <utility>
#include <vector>

namespace Palomir::EffectSystem
{

/// Switches groups of a template's objects by the global effect level of detail: only the objects of the current
/// level's group are active, and a level beyond the last group switches every group off. It listens to the locator's
/// level changes while enabled, and reads the current level once when it starts.
class ParticleSystemControllerLOD : public Behaviour
{
    PMR_DESCRIBED;

public:
    struct LODGroup
    {
        std::vector<Ref<SceneObject>> sceneObjects;
    };

    void Reg();
    void UnReg();
    /// Logs the change as a warning; shows the level's group, or hides all beyond the last.
    void ChangeLODSetting(int lodindex, int maxIndex);
    /// An object is active exactly when it belongs to the group of the index; a negative index hides all.
    void ChangeLOD(int index);
    void OutOfLOD();

    bool isRegistered() const { return m_HasReg; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Shared scratch of one switch: each object with the state it gets, in the order first met.
    static std::vector<std::pair<Ref<SceneObject>, bool>>& s_SceneObjectActiveState();
    static void Record(const Ref<SceneObject>& sceneObject, bool active, bool overrides);

    std::vector<LODGroup> m_LODGroup;
    bool m_HasReg = false;
};

} // namespace Palomir::EffectSystem
