/*
 * Records the enabled or emitting state of an object's components, then switches them off on
 * despawn and back on spawn. Each record carries a type tag, which selects the cast and the
 * treatment, because the reference itself is only a plain component. Collecting has to happen
 * while the object is in its normal state: after a despawn it would record everything as off, and
 * a later spawn would bring that back. Before any collection, spawn and despawn do nothing.
 */
#include "PoolSystem/Runtime/PooledAssets/SceneObjectSpawnHandler.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Behaviour.h"

#include <functional>

namespace Palomir
{

PMR_REFLECT_ENUM(SceneObjectSpawnHandler::ComponentType, typeParticleSystem, typeMeshRenderer, typeSkinnedMeshRenderer,
                 typeBehaviour, typeAnimator);

PMR_REFLECT(SceneObjectSpawnHandler::ComponentState)
{
    PMR_FIELD(component);
    PMR_FIELD(componentType);
    PMR_FIELD(initialState);
}

PMR_REFLECT(SceneObjectSpawnHandler)
{
    PMR_FIELD(m_ComponentState);
}

namespace
{

using ComponentState = SceneObjectSpawnHandler::ComponentState;
using enum SceneObjectSpawnHandler::ComponentType;

// The tag picks the cast because behaviours and engine components are reached here through
// different types, each with its own `setEnabled`.
void SetEnabled(const ComponentState& state, bool enabled)
{
    if (state.componentType == typeBehaviour)
    {
        state.component.Cast<Behaviour>()->setEnabled(enabled);
    }
    else
    {
        state.component.Cast<EngineComponent>()->setEnabled(enabled);
    }
}

void Restore(const ComponentState& state)
{
    if (state.componentType == typeAnimator)
    {
        // Enabled before the rebind, so that the animator is already active when it starts over
        // from its default pose.
        SetEnabled(state, true);
        state.component.Cast<Animator>()->Rebind();
    }
    else if (state.componentType != typeParticleSystem)
    {
        // A renderer recorded as disabled stays disabled: despawn sets false, and spawn sets the
        // recorded false again.
        SetEnabled(state, state.initialState);
    }
    else if (state.initialState)
    {
        const auto particles = state.component.Cast<ParticleSystem>();
        particles->emissionEnabled = true;
        particles->Play();
    }
}

void PutToRest(const ComponentState& state)
{
    if (state.componentType != typeParticleSystem)
    {
        SetEnabled(state, false);
        return;
    }
    const auto particles = state.component.Cast<ParticleSystem>();
    particles->emissionEnabled = false;
    particles->Stop();
    // Without this the particle system could start by itself when its object is next activated,
    // before `Restore` decides whether it plays.
    particles->playOnAwake = false;
}

} // namespace

template <class T, class StateOf>
void SceneObjectSpawnHandler::CollectAll(const SceneObject& root, ComponentType type, StateOf stateOf)
{
    for (const Ref<T>& component : root.GetComponentsInChildren<T>(true))
    {
        // `std::invoke` lets `stateOf` be a pointer to a data member or to a member function, so
        // one template serves all five kinds.
        m_ComponentState.push_back({component, type, std::invoke(stateOf, *component)});
    }
}

void SceneObjectSpawnHandler::Collect(const Ref<SceneObject>& sceneObject)
{
    m_ComponentState.clear();
    CollectAll<ParticleSystem>(*sceneObject, typeParticleSystem, &ParticleSystem::emissionEnabled);
    CollectAll<Animator>(*sceneObject, typeAnimator, &Animator::enabled);
    CollectAll<MeshRenderer>(*sceneObject, typeMeshRenderer, &Renderer::enabled);
    CollectAll<SkinnedMeshRenderer>(*sceneObject, typeSkinnedMeshRenderer, &Renderer::enabled);
    CollectAll<Behaviour>(*sceneObject, typeBehaviour, &Behaviour::enabled);
}

void SceneObjectSpawnHandler::Spawn() const
{
    ForEachLive(&Restore);
}

void SceneObjectSpawnHandler::Despawn() const
{
    ForEachLive(&PutToRest);
}

void SceneObjectSpawnHandler::ForEachLive(void (*visit)(const ComponentState&)) const
{
    for (std::size_t index = 0; index < m_ComponentState.size(); ++index)
    {
        // The record is copied, so the visitor's reference stays valid even if enabling a
        // component runs code that collects again.
        if (const ComponentState state = m_ComponentState[index]; state.component)
        {
            visit(state);
        }
    }
}

} // namespace Palomir
