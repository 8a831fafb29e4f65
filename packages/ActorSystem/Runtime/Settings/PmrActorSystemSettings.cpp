/*
 * Makes the values of a settings asset available through static accessors. DOPreload copies the
 * asset's references and curves into one shared record, and the accessors read that record without
 * needing the asset. The settings objects themselves are shared between asset and record, while
 * the record has curve members of its own. Hashing the animator keys is the last step of the
 * preload.
 */
#include "ActorSystem/Runtime/Settings/PmrActorSystemSettings.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(ActorAnimatorActionIdSettings)
{
    PMR_FIELD(idleId);
    PMR_FIELD(walkId);
    PMR_FIELD(deadId);
    PMR_FIELD(itemUseId);
    PMR_FIELD(damageId);
    PMR_FIELD(throwId);
    PMR_FIELD(slashId);
    PMR_FIELD(bowId);
    PMR_FIELD(guardId);
    PMR_FIELD(danceId);
    PMR_FIELD(swimId);
    PMR_FIELD(mountBoatId);
}

PMR_REFLECT(ActorAnimatorKeySettings)
{
    PMR_FIELD(animatorActionIdKey);
    PMR_FIELD(animatorPoseIdKey);
    PMR_FIELD(animatorStateIdKey);
    PMR_FIELD(animatorDirectionIdKey);
}

PMR_REFLECT(ActorModuleSettings)
{
    PMR_FIELD(actionRunnerModuleDespawnOrder);
    PMR_FIELD(commandModuleDespawnOrder);
    PMR_FIELD(commandModuleUpdateOrder);
    PMR_FIELD(timeSequenceModuleUpdateOrder);
    PMR_FIELD(movementModuleUpdateOrder);
    PMR_FIELD(movementModuleLateUpdateOrder);
}

PMR_REFLECT(PmrActorSystemSettings, SettingsAsset)
{
    PMR_FIELD(m_ActorAnimatorIdSettings);
    PMR_FIELD(m_ActorAnimatorKeySettings);
    PMR_FIELD(m_ActorModuleSettings);
    PMR_FIELD(flyPathUpAnimationCurve);
    PMR_FIELD(flyPathDownAnimationCurve);
}

namespace
{

struct PublishedSettings
{
    Ref<ActorAnimatorActionIdSettings> actionIds;
    Ref<ActorAnimatorKeySettings> keys;
    Ref<ActorModuleSettings> moduleOrders;
    AnimationCurve flyPathUp;
    AnimationCurve flyPathDown;
};

// DOPreload and the static accessors all go through this function, so they work on the same
// record.
PublishedSettings& Published()
{
    return Immortal<PublishedSettings>();
}

} // namespace

void ActorAnimatorKeySettings::OnLoad()
{
    // The hashes are not among the reflected fields; they are derived from the key strings here.
    // With the default keys, animatorActionId() gives the hash of "actionId".
    m_AnimatorActionId = Animator::StringToHash(animatorActionIdKey);
    m_AnimatorPoseId = Animator::StringToHash(animatorPoseIdKey);
    m_AnimatorStateId = Animator::StringToHash(animatorStateIdKey);
    m_AnimatorDirectionId = Animator::StringToHash(animatorDirectionIdKey);
}

Ref<ActorAnimatorActionIdSettings> PmrActorSystemSettings::globalActorAnimatorIdSettings()
{
    return Published().actionIds;
}

Ref<ActorAnimatorKeySettings> PmrActorSystemSettings::globalActorAnimatorKeySettings()
{
    return Published().keys;
}

Ref<ActorModuleSettings> PmrActorSystemSettings::globalActorModuleSettings()
{
    return Published().moduleOrders;
}

const AnimationCurve& PmrActorSystemSettings::FlyPathUpAnimationCurve()
{
    return Published().flyPathUp;
}

const AnimationCurve& PmrActorSystemSettings::FlyPathDownAnimationCurve()
{
    return Published().flyPathDown;
}

void PmrActorSystemSettings::DOPreload()
{
    // The record is overwritten in place. A curve reference obtained earlier therefore shows the
    // new curve after another preload, whereas a settings reference obtained earlier still points
    // to the old object.
    Published() = {.actionIds = m_ActorAnimatorIdSettings,
                   .keys = m_ActorAnimatorKeySettings,
                   .moduleOrders = m_ActorModuleSettings,
                   .flyPathUp = flyPathUpAnimationCurve,
                   .flyPathDown = flyPathDownAnimationCurve};
    // The record already refers to this same object, so the hashes filled in now also show through
    // globalActorAnimatorKeySettings. The other two settings classes have an empty OnLoad and are
    // not called.
    m_ActorAnimatorKeySettings->OnLoad();
}

} // namespace Palomir::ActorSystem
