#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/StateBehaviour.h"

#include <array>
#include <concepts>
#include <string_view>

namespace Palomir::ActorSystem
{

/// Something that reports the end of an animation. The game code both implements and raises it.
class IAnimationStateEvents : public virtual Object
{
public:
    /// Receives the id of the state.
    using OnEndOfAnimation = Action<int>;

    virtual OnEndOfAnimation& onEndOfAnimation() = 0;
};

/// The base of the game's behaviours on animator states, and the parameters through which every model is animated.
///
/// The game calls `InitActionKeyHash` once before any model is used. All operations but `SetParameter` do nothing to an
/// animator that is missing or not initialised.
class PmrActorStateMachineControllerBase : public StateBehaviour
{
public:
    static constexpr std::string_view animationId_Name = "n_AnimationId";
    static constexpr std::string_view anyStateTrigger_Name = "t_AnyStateTrigger";
    static constexpr std::string_view nextAnimationTrigger_Name = "t_NextAnimationTrigger";
    static constexpr std::string_view poseId_Name = "n_PoseId";
    static constexpr std::string_view state_Name_Prefix = "n_StateId_";

    /// These are 0 until `InitActionKeyHash`.
    static inline int animationId_Hash = 0;
    static inline int anyStateTrigger_Hash = 0;
    static inline int nextAnimationTrigger_Hash = 0;
    static inline int poseId_Hash = 0;

    static void InitActionKeyHash();

    /// Sets the animation id, and no trigger.
    static void SetInteger(const Ref<Animator>& animator, int value);

    /// Sets the any-state trigger, or the trigger whose hash is `HasBreak`.
    static void SetTrigger(const Ref<Animator>& animator) { SetTrigger(animator, anyStateTrigger_Hash); }
    static void SetTrigger(const Ref<Animator>& animator, int HasBreak);

    /// Both set the animation id and the any-state trigger; `leaving` sets the next-animation trigger too.
    static void SetAnimationId(const Ref<Animator>& animator, int stateID, bool leaving = false);
    static void SetStateWithTrigger(const Ref<Animator>& animator, int value) { SetAnimationId(animator, value); }

    static void SetPose(const Ref<Animator>& animator, int poseID);

    /// Sets the parameter of a state slot. Raises `RangeError` outside 0 to 15.
    static void SetState(const Ref<Animator>& animator, int stateIndex, int stateValue);

    /// A value that is not exactly an `int`, a `bool` or a `float` is ignored.
    template <class T>
    static void SetParameter(const Ref<Animator>& animator, int hashID, const T& value)
    {
        if constexpr (std::same_as<T, int>)
        {
            animator->SetInteger(hashID, value);
        }
        else if constexpr (std::same_as<T, bool>)
        {
            animator->SetBool(hashID, value);
        }
        else if constexpr (std::same_as<T, float>)
        {
            animator->SetFloat(hashID, value);
        }
    }

    /// These two are for the game's subclasses; the framework uses neither.
    virtual void OnAwake() {}
    int EndOfAnimationStateID = 0;

private:
    static constexpr int k_StateSlotCount = 16;

    static inline std::array<int, k_StateSlotCount> s_StateId{}; ///< Each slot's hash; 0 until its first use.
};

} // namespace Palomir::ActorSystem
