#pragma once

#include "Core/Runtime/Singletons/SingletonAsset.h"
#include "Engine/Maths/AnimationCurve.h"

#include <string>

namespace Palomir::ActorSystem
{

/// The ids by which every model's animator knows the common actions.
class ActorAnimatorActionIdSettings : public virtual Object
{
public:
    /// The ids are used as they are authored, so there is nothing to prepare.
    void OnLoad() {}

    int idleId = 0;
    int walkId = 0;
    int deadId = 0;
    int itemUseId = 0;
    int damageId = 0;
    int throwId = 0;
    int slashId = 0;
    int bowId = 0;
    int guardId = 0;
    int danceId = 0;
    int swimId = 0;
    int mountBoatId = 0;
};

/// The names of the animator parameters that carry action, pose, state and direction, and their hashes.
class ActorAnimatorKeySettings : public virtual Object
{
public:
    /// Hashes the keys. The hashes are 0 before that, and do not follow a later change of a key.
    void OnLoad();

    int animatorActionId() const { return m_AnimatorActionId; }
    int animatorPoseId() const { return m_AnimatorPoseId; }
    int animatorStateId() const { return m_AnimatorStateId; }
    int animatorDirectionId() const { return m_AnimatorDirectionId; }

    std::string animatorActionIdKey = "actionId";
    std::string animatorPoseIdKey = "poseId";
    std::string animatorStateIdKey = "stateId";
    std::string animatorDirectionIdKey = "directionId";

private:
    int m_AnimatorActionId = 0;
    int m_AnimatorPoseId = 0;
    int m_AnimatorStateId = 0;
    int m_AnimatorDirectionId = 0;
};

/// The orders of the standard modules; a higher one comes earlier. The last three are for the game's own modules.
class ActorModuleSettings : public virtual Object
{
public:
    /// The orders are used as they are authored, so there is nothing to prepare.
    void OnLoad() {}

    int actionRunnerModuleDespawnOrder = 0;
    int commandModuleDespawnOrder = 1000;
    int commandModuleUpdateOrder = 1000;
    int timeSequenceModuleUpdateOrder = 2000;
    int movementModuleUpdateOrder = 9000;
    int movementModuleLateUpdateOrder = 9000;
};

/// The project-wide values of the actor system. Preload it before making any actor: until then the static accessors
/// give empty references and curves without keys. A later preload replaces what they give.
class PmrActorSystemSettings : public SingletonPreloadAsset<PmrActorSystemSettings>
{
    PMR_DESCRIBED;

public:
    static Ref<ActorAnimatorActionIdSettings> globalActorAnimatorIdSettings();
    static Ref<ActorAnimatorKeySettings> globalActorAnimatorKeySettings();
    static Ref<ActorModuleSettings> globalActorModuleSettings();
    static const AnimationCurve& FlyPathUpAnimationCurve();
    static const AnimationCurve& FlyPathDownAnimationCurve();

    AnimationCurve flyPathUpAnimationCurve;
    AnimationCurve flyPathDownAnimationCurve;

protected:
    void DOPreload() override;
    void DOIntializeAfterPreload() override {}

private:
    Ref<ActorAnimatorActionIdSettings> m_ActorAnimatorIdSettings = New<ActorAnimatorActionIdSettings>();
    Ref<ActorAnimatorKeySettings> m_ActorAnimatorKeySettings = New<ActorAnimatorKeySettings>();
    Ref<ActorModuleSettings> m_ActorModuleSettings = New<ActorModuleSettings>();
};

} // namespace Palomir::ActorSystem
