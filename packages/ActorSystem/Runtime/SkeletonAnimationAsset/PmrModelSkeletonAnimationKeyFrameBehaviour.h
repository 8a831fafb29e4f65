#pragma once

#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonAnimationAssetBehaviour.h"

#include <limits>

namespace Palomir::ActorSystem
{

/// Lets an engine animation clip choose a skeleton's animation: the clip drives `m_Value`, and each time that changes,
/// the first state of that weight is played. A value that no state has leaves the skeleton as it is.
class PmrModelSkeletonAnimationKeyFrameBehaviour : public Behaviour, public ISpawnPoolEventListener
{
    PMR_DESCRIBED;

public:
    struct AnimationState
    {
        std::string animationName;
        float weight = 0.0f; ///< The value that selects it.
        int trackIndex = 0;
        bool loop = false;
    };

    void OnCreateFromSpawnPool(const Ref<IPooledAsset>&) override {}
    void OnDespawnToSpawnPool() override {}

    /// The next frame plays the present value's state again.
    void OnRespawnFromSpawnPool() override { m_CurrentValue = k_NoValueYet; }

    float m_Value = 0.0f;

protected:
    void Update() override;
    void OnValidate() override;

private:
    static constexpr float k_NoValueYet = std::numeric_limits<float>::lowest();

    std::vector<AnimationState> m_AnimationStates;
    float m_CurrentValue = k_NoValueYet;
    Ref<PmrSkeletonAnimationAssetBehaviour> m_AnimatorBehaviour;
};

} // namespace Palomir::ActorSystem
