#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/Modules/IPmrModule.h"

#include <string>
#include <string_view>

namespace Palomir
{

class IActor;

enum class PmrLoopMode
{
    Auto = 0, ///< As the animation is authored.
    Loop = 1,
    Once = 2,
};

/// A request to play an animation.
class IPlayAnimationParameter : public virtual Object
{
public:
    virtual const std::string& animationName() const = 0;
    virtual PmrLoopMode loopMode() const = 0;
};

/// A module that belongs to an actor. The actor owns it, so it keeps only a `Weak` to its owner.
class IActorModule : public virtual IPmrModule
{
public:
    /// Called once, right after the module is made and before its owner can find it.
    virtual void OnCreate(const Ref<IActor>& owner) = 0;
};

/// Plays the animation that suits its owner's state and facing.
class IAnimatorModule : public virtual Object
{
public:
    virtual void ResetAnimation() = 0;
    virtual void PlayAnimation() = 0;
    virtual void ChangeDir() = 0;
    virtual bool IsCanPlayAnimation() const = 0;
};

/// The module that animates an actor; the game code implements it.
class IActorAnimatorModule : public virtual IAnimatorModule, public virtual IActorModule
{
public:
    /// Receives the state's hash and its authored argument.
    using StateAction = Action<int, int>;

    virtual void AddStateMachineStateEnterAction(StateAction action) = 0;
    virtual void RemoveStateMachineStateEnterAction(const StateAction& action) = 0;
    virtual void AddStateMachineStateExitAction(StateAction action) = 0;
    virtual void RemoveStateMachineStateExitAction(const StateAction& action) = 0;

    using IAnimatorModule::PlayAnimation;
    virtual void PlayAnimation(std::string_view animationName, PmrLoopMode loop, float speedAddRate) = 0;

    /// Plays the animation after those that are playing or queued.
    virtual void QueuesPlayAnimation(std::string_view animationName, PmrLoopMode loop, float speedAddRate) = 0;
};

} // namespace Palomir
