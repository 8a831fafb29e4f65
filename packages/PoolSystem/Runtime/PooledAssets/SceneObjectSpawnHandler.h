#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <vector>

namespace Palomir
{

/// Puts a pooled object to rest without deactivating it, and brings its components back to the states they were
/// collected in. A component holds one by value. Destroyed components are skipped.
class SceneObjectSpawnHandler
{
    PMR_DESCRIBED;

public:
    enum class ComponentType
    {
        typeParticleSystem = 0,
        typeMeshRenderer = 1,
        typeSkinnedMeshRenderer = 2,
        typeBehaviour = 3,
        typeAnimator = 4,
    };

    struct ComponentState
    {
        Ref<Component> component;
        ComponentType componentType = ComponentType::typeParticleSystem;
        bool initialState = false; ///< Whether it was enabled; for a particle system, whether it emitted.
    };

    /// Records the components on and below the object, active or not, in place of any earlier records.
    void Collect(const Ref<SceneObject>& sceneObject);

    /// Animators are enabled and rebound whatever their recorded state.
    void Spawn() const;
    void Despawn() const;

private:
    template <class T, class StateOf>
    void CollectAll(const SceneObject& root, ComponentType type, StateOf stateOf);
    void ForEachLive(void (*visit)(const ComponentState&)) const;

    std::vector<ComponentState> m_ComponentState;
};

} // namespace Palomir
