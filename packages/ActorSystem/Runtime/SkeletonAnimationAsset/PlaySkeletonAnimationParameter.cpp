/*
 * Draws play requests from a shared pool, and sets every field back to its default before a
 * request returns there, so that nothing of one use shows in the next.
 */
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PlaySkeletonAnimationParameter.h"

namespace Palomir::ActorSystem
{

const Ref<ObjectPool<PlaySkeletonAnimationParameter>>& PlaySkeletonAnimationParameter::s_ObjectPool()
{
    return StaticObjectPool<PlaySkeletonAnimationParameter>();
}

Ref<PlaySkeletonAnimationParameter> PlaySkeletonAnimationParameter::Get()
{
    return ObjectPoolExtensions::Get(s_ObjectPool());
}

void PlaySkeletonAnimationParameter::Recycle()
{
    m_AnimationNameId.clear();
    m_AnimationName.clear();
    m_LoopMode = PmrLoopMode::Auto;
    m_TrackIndex = 0;
    animSpeedAddRate = 0.0f;
    m_AppendAnimations.clear();
    // Last, since from here on the pool may hand the object to someone else.
    s_ObjectPool()->Recycle(this);
}

} // namespace Palomir::ActorSystem
