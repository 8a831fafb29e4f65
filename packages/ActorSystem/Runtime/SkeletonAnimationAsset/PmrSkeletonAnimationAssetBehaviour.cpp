/*
 * Passes playback, tint, flip and speed on to one main skeleton, and switches skins by group name.
 * A state machine action that is set here is stored, and RefreshStateMachineEventAction then
 * connects or disconnects the skeleton's completion event according to whether that action has an
 * exit function. When an animation completes, the handler calls that function. The override
 * material module is created on demand and lives, like the stored action, until the body is
 * despawned.
 */
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonAnimationAssetBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Maths/Maths.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrSkeletonAnimationAssetBehaviour::NamedSkinGroup)
{
    PMR_FIELD(name);
    PMR_FIELD(renderer);
    PMR_FIELD(skinName);
}

PMR_REFLECT(PmrSkeletonAnimationAssetBehaviour, PmrAttachmentBehaviourAbstract)
{
    PMR_FIELD(m_AnimationStateSettings);
    PMR_FIELD(m_MainSkeletonAnimation);
    PMR_FIELD(m_MainSkeletonDataAsset);
    PMR_FIELD(m_NamedSkinGroup);
}

void PmrSkeletonAnimationAssetBehaviour::OnCreateTemplate(Ref<SkeletonAnimation> skeletonAnimation,
                                                          Ref<SkeletonDataAsset> skeletonDataAsset)
{
    m_MainSkeletonAnimation = std::move(skeletonAnimation);
    m_MainSkeletonDataAsset = std::move(skeletonDataAsset);
}

const Ref<PmrSkeletonOverrideMaterialModule>& PmrSkeletonAnimationAssetBehaviour::skeletonOverrideMaterialModule()
{
    if (!m_SkeletonOverrideMaterialModule)
    {
        // The module reads the main skeleton at this moment, and keeps to that one until it is
        // handed back, even if OnCreateTemplate sets another.
        m_SkeletonOverrideMaterialModule = PmrSkeletonOverrideMaterialModule::Get(this);
    }
    return m_SkeletonOverrideMaterialModule;
}

void PmrSkeletonAnimationAssetBehaviour::SetRenderGroupActive(std::string_view groupName)
{
    SetNodeGroupActive(groupName);
    SetSkinGroupActive(groupName);
}

void PmrSkeletonAnimationAssetBehaviour::SetRenderGroupActive(std::string_view groupName, bool active)
{
    SetNodeGroupActive(groupName, active);
    // The flag reaches the nodes only: the skins are switched to the group for false as well as
    // for true.
    SetSkinGroupActive(groupName);
}

void PmrSkeletonAnimationAssetBehaviour::SetSkinGroupActive(std::string_view groupName)
{
    SwitchGroup(m_NamedSkinGroup, groupName, m_ActiveNamedSkinGroupIndex);
}

void PmrSkeletonAnimationAssetBehaviour::PlaySkeletonAnimationName(std::string animationName, int, bool loop)
{
    if (m_MainSkeletonAnimation)
    {
        // The flag first, since setting the name starts the animation with it.
        m_MainSkeletonAnimation->loop = loop;
        m_MainSkeletonAnimation->setAnimationName(std::move(animationName));
    }
}

Ref<TrackEntry> PmrSkeletonAnimationAssetBehaviour::SetAnimation(int trackIndex, std::string_view animName, bool isLoop)
{
    if (!m_MainSkeletonAnimation)
    {
        // Callers must be ready for null, as there is no track entry without a skeleton.
        return nullptr;
    }
    return m_MainSkeletonAnimation->animationState()->SetAnimation(trackIndex, animName, isLoop);
}

void PmrSkeletonAnimationAssetBehaviour::SetMaterialPropertyBlock(float alpha)
{
    if (m_MainSkeletonAnimation)
    {
        m_MainSkeletonAnimation->SetPropertyBlockColor({alpha, alpha, alpha, alpha});
    }
}

void PmrSkeletonAnimationAssetBehaviour::ResetMaterialPropertyBlock()
{
    if (m_MainSkeletonAnimation)
    {
        m_MainSkeletonAnimation->ClearPropertyBlock();
    }
}

void PmrSkeletonAnimationAssetBehaviour::FlipSkeleton(bool isFlip)
{
    if (m_MainSkeletonAnimation)
    {
        m_MainSkeletonAnimation->SetFlipped(isFlip);
    }
}

void PmrSkeletonAnimationAssetBehaviour::SetTimeScale(float timeScale)
{
    // The comparison is with the last value set through this method, 1 at first, and not with the
    // skeleton's own. After a call with 2, another with 2 writes nothing, while 1 goes through.
    if (m_MainSkeletonAnimation && !Maths::Approximately(timeScale, m_TimeScale))
    {
        m_TimeScale = timeScale;
        m_MainSkeletonAnimation->timeScale = timeScale;
    }
}

void PmrSkeletonAnimationAssetBehaviour::SetStateMachineEventAction(const Ref<IStateMachineEventAction>& eventAction)
{
    if (!m_MainSkeletonAnimation)
    {
        return;
    }
    // Stored before the refresh, which decides by the stored action. Passing null therefore ends
    // the listening.
    m_StateMachineEventAction = eventAction;
    RefreshStateMachineEventAction();
    if (eventAction)
    {
        eventAction->setRefreshStateMachineEventAction(
            Bind(this, &PmrSkeletonAnimationAssetBehaviour::RefreshStateMachineEventAction));
    }
}

void PmrSkeletonAnimationAssetBehaviour::RefreshStateMachineEventAction()
{
    const Ref<SkeletonTracks> tracks = m_MainSkeletonAnimation ? m_MainSkeletonAnimation->animationState() : nullptr;
    if (!tracks)
    {
        return;
    }
    const auto handler = Bind(this, &PmrSkeletonAnimationAssetBehaviour::OnAnimationComplete);
    // Taken off before it is put on, so that repeated refreshes leave one subscription and a
    // completion is reported once. Without an exit function, only the removal takes place.
    tracks->onComplete -= handler;
    if (exitAction())
    {
        tracks->onComplete += handler;
    }
}

IStateMachineEventAction::StateAction PmrSkeletonAnimationAssetBehaviour::exitAction() const
{
    // Empty both without an action and for an action that has no exit function, so callers need a
    // single test.
    return m_StateMachineEventAction ? m_StateMachineEventAction->OnStateExitAction() : nullptr;
}

void PmrSkeletonAnimationAssetBehaviour::OnAnimationComplete(const Ref<TrackEntry>& entry)
{
    // The exit function is fetched anew for each completion, so one that was replaced since the
    // last refresh is already the one called.
    exitAction().InvokeIfSet(Animator::StringToHash(entry->animation().name), k_CompletionArg);
}

void PmrSkeletonAnimationAssetBehaviour::OnRespawnFromSpawnPool()
{
    if (m_MainSkeletonAnimation && m_MainSkeletonAnimation->isValid())
    {
        m_MainSkeletonAnimation->ClearState();
    }
}

void PmrSkeletonAnimationAssetBehaviour::OnDespawnToSpawnPool()
{
    PmrAttachmentBehaviourAbstract::OnDespawnToSpawnPool();
    // Cleared before the refresh, which then finds no exit function and takes the handler off. A
    // body waiting in the pool thus reports nothing to its former user.
    m_StateMachineEventAction = nullptr;
    RefreshStateMachineEventAction();
    // The field is emptied before the module is cleaned up, so that a request for the module from
    // here on takes another one from the pool, and not the one on its way back.
    if (const auto module = std::exchange(m_SkeletonOverrideMaterialModule, nullptr))
    {
        module->OnDespawnToSpawnPool();
        PmrSkeletonOverrideMaterialModule::Recycle(module);
    }
}

} // namespace Palomir::ActorSystem
