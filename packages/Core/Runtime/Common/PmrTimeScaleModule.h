#pragma once

#include "Base/Objects/Ref.h"

#include <vector>

namespace Engine
{
class Animator;
class ParticleSystem;
class SceneObject;
class SkeletonAnimation;
} // namespace Engine

namespace Palomir
{

/// Sets the playback speed of everything that moves under one object, such as an effect. It owns none of it, and
/// forgets what has been destroyed.
class PmrTimeScaleModule : public virtual Object
{
public:
    /// Replaces what it holds by the components on the object and below it, active or not.
    void Collect(const Ref<SceneObject>& root);

    void SetTimeScale(float timeScale);

private:
    std::vector<Ref<ParticleSystem>> m_ParticleSystems;
    std::vector<Ref<Animator>> m_Animators;
    std::vector<Ref<SkeletonAnimation>> m_SkeletonAnimations;
};

} // namespace Palomir
