#pragma once

#include "ActorSystem/Runtime/AttachmentBehavior/PmrAttachmentBehaviourAbstract.h"
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonAnimationStateSetting.h"
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonOverrideMaterialModule.h"

#include <limits>
#include <utility>

namespace Palomir::ActorSystem
{

/// The component on the root of a 2D skeletal body. Its variants are skins, and it reports a completed animation as an
/// animator would a state exit. Without a main skeleton, whatever would play, tint or listen does nothing.
class PmrSkeletonAnimationAssetBehaviour : public PmrAttachmentBehaviourAbstract,
                                           public IPmrSkeletonAnimationAssetBehaviour
{
    PMR_DESCRIBED;

public:
    /// One variant's skin for one skeleton.
    struct NamedSkinGroup
    {
        /// Raises `ArgumentError` for a skin that the skeleton does not have.
        void Setup() const { renderer->skeleton()->SetSkin(skinName); }

        std::string name;
        Ref<SkeletonRenderer> renderer;
        std::string skinName;
    };

    /// The argument of the exit event of a completed animation, which has no authored one.
    static constexpr int k_CompletionArg = std::numeric_limits<int>::min();

    /// For the tool that makes the template.
    void OnCreateTemplate(Ref<SkeletonAnimation> skeletonAnimation, Ref<SkeletonDataAsset> skeletonDataAsset);

    Ref<SkeletonAnimation> mainSkeletonAnimation() const override { return m_MainSkeletonAnimation; }
    Ref<SkeletonDataAsset> mainSkeletonDataAsset() const override { return m_MainSkeletonDataAsset; }

    const Ref<PmrSkeletonAnimationStateSetting>& animationStateSettings() const { return m_AnimationStateSettings; }
    void setAnimationStateSettings(Ref<PmrSkeletonAnimationStateSetting> settings)
    {
        m_AnimationStateSettings = std::move(settings);
    }

    /// Taken from its pool on first use, and handed back at the next despawn: do not keep it beyond that.
    const Ref<PmrSkeletonOverrideMaterialModule>& skeletonOverrideMaterialModule();

    void SetRenderGroupActive(std::string_view groupName) override;
    void SetRenderGroupActive(std::string_view groupName, bool active) override;
    virtual void SetSkinGroupActive(std::string_view groupName);

    /// Plays on track 0 whatever `trackIndex` says, and leaves the same animation playing.
    void PlaySkeletonAnimationName(std::string animationName, int trackIndex, bool loop);

    /// Starts the animation afresh. Raises `ArgumentError` for an unknown name.
    Ref<TrackEntry> SetAnimation(int trackIndex, std::string_view animName, bool isLoop);

    /// Fades the skeleton. All four channels are set, as premultiplied alpha needs.
    void SetMaterialPropertyBlock(float alpha);
    void ResetMaterialPropertyBlock();
    void FlipSkeleton(bool isFlip);
    void SetTimeScale(float timeScale);

    /// The action's exit function gets the hash of each completed animation's name. An action that gains that function
    /// later calls its refresh callback, which is installed here.
    void SetStateMachineEventAction(const Ref<IStateMachineEventAction>& eventAction) override;

    /// Listens for completions if, and only if, there is an exit function.
    void RefreshStateMachineEventAction();

    /// Stops whatever was playing.
    void OnRespawnFromSpawnPool() override;
    void OnDespawnToSpawnPool() override;

    void OnModelMaterialChanged() override {}
    void OnSkeletonSkinChanged() override {}

protected:
    Ref<SkeletonAnimation> m_MainSkeletonAnimation;
    Ref<SkeletonDataAsset> m_MainSkeletonDataAsset;
    std::vector<NamedSkinGroup> m_NamedSkinGroup;
    Ref<PmrSkeletonOverrideMaterialModule> m_SkeletonOverrideMaterialModule;

private:
    IStateMachineEventAction::StateAction exitAction() const;
    void OnAnimationComplete(const Ref<TrackEntry>& entry);

    Ref<PmrSkeletonAnimationStateSetting> m_AnimationStateSettings;
    int m_ActiveNamedSkinGroupIndex = k_NoGroup;
    float m_TimeScale = 1.0f;
    Ref<IStateMachineEventAction> m_StateMachineEventAction;
};

} // namespace Palomir::ActorSystem
