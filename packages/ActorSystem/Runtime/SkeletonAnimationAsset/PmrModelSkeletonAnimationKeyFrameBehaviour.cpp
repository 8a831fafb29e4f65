/*
 * Watches a float that changes from outside, and turns a new value into one call that plays the
 * matching state on the skeleton behaviour found by OnValidate.
 */
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrModelSkeletonAnimationKeyFrameBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrModelSkeletonAnimationKeyFrameBehaviour::AnimationState)
{
    PMR_FIELD(animationName);
    PMR_FIELD(weight);
    PMR_FIELD(trackIndex);
    PMR_FIELD(loop);
}

PMR_REFLECT(PmrModelSkeletonAnimationKeyFrameBehaviour, Behaviour)
{
    PMR_FIELD(m_AnimationStates);
    PMR_FIELD(m_Value);
    PMR_FIELD(m_AnimatorBehaviour);
}

void PmrModelSkeletonAnimationKeyFrameBehaviour::Update()
{
    const auto isPresentValue = [this](float value) { return Maths::Approximately(value, m_Value); };
    if (isPresentValue(m_CurrentValue))
    {
        return;
    }
    // Stored before the search, so that a value without a state is looked up once and not again in
    // every frame.
    m_CurrentValue = m_Value;
    // With weights 1 and 2, a value moving from 1 to 2 by way of 1.5 matches nothing at 1.5 and
    // plays the second state at 2.
    const auto state = std::ranges::find_if(m_AnimationStates, isPresentValue, &AnimationState::weight);
    if (state != m_AnimationStates.end())
    {
        m_AnimatorBehaviour->PlaySkeletonAnimationName(state->animationName, state->trackIndex, state->loop);
    }
}

void PmrModelSkeletonAnimationKeyFrameBehaviour::OnValidate()
{
    m_AnimatorBehaviour = GetComponent<PmrSkeletonAnimationAssetBehaviour>();
}

} // namespace Palomir::ActorSystem
