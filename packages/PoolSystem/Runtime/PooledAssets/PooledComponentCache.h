#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// The components of a pooled object that cost time every frame, for switching them off while it waits in its pool. A
/// component holds one as an authored field. Unless an editor tool has filled it, it knows only the animators.
class PooledComponentCache
{
    PMR_DESCRIBED;

public:
    /// For editor tools: collects all three kinds on and below the behaviour's object, active or not.
    void OnInitializeEditorOnly(const Ref<Behaviour>& behaviour);

    /// Collects the animators, and gives their list back; both do nothing when an editor tool has filled the cache.
    void OnCreate(const Ref<Component>& component);
    void OnDestroy();

    /// Enabling also resets the animators' parameters. Destroyed components are skipped.
    void SetEnable(bool flag) const;

private:
    void AddBehaviourScript(const Component& root);
    void AddParticleSystem(const Component& root);
    void AddAnimator(const Component& root);

    bool m_IsCachedFromEditor = false;
    std::vector<Ref<Behaviour>> m_UpdatingBehaviour;
    std::vector<Ref<ParticleSystem>> m_UpdatingParticleSystem;
    std::vector<Ref<Animator>> m_UpdatingAnimators;
};

} // namespace Palomir
