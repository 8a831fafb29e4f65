/*
 * Gathers the particle systems, animators and skeleton animations under a root, then writes one
 * speed to them all. `Collect` has to run first, and again when components are added later.
 */
#include "Core/Runtime/Common/PmrTimeScaleModule.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scenes/SceneObject.h"
#include "Skeletal/SkeletonAnimation.h"

namespace Palomir
{

namespace
{

template <class T>
void SetSpeeds(std::vector<Ref<T>>& components, float T::* speed, float timeScale)
{
    // Goes before the loop, which dereferences every entry.
    std::erase(components, nullptr);
    for (const Ref<T>& component : components)
    {
        (*component).*speed = timeScale;
    }
}

} // namespace

void PmrTimeScaleModule::Collect(const Ref<SceneObject>& root)
{
    root->GetComponentsInChildren(true, m_ParticleSystems);
    root->GetComponentsInChildren(true, m_Animators);
    root->GetComponentsInChildren(true, m_SkeletonAnimations);
}

void PmrTimeScaleModule::SetTimeScale(float timeScale)
{
    // The scale replaces the speed and is not multiplied in: 0.5 makes an animator authored at 2
    // play at 0.5.
    SetSpeeds(m_ParticleSystems, &ParticleSystem::simulationSpeed, timeScale);
    SetSpeeds(m_Animators, &Animator::speed, timeScale);
    SetSpeeds(m_SkeletonAnimations, &SkeletonAnimation::timeScale, timeScale);
}

} // namespace Palomir
