/*
 * Lets code outside the animator react to a state through two public callbacks instead of a
 * subclass of its own.
 */
#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/StateBehaviour.h"

namespace Palomir::EffectSystem
{

/// An animator state behaviour that reports entering and leaving its state.
class EffectStateMachineBehaviour : public StateBehaviour
{
    PMR_DESCRIBED;

public:
    using OnStateMachineStateChange = Action<const Ref<Animator>&, const AnimatorStateInfo&, int>;

    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    // Both callbacks share one signature: the animator, the state's info and the layer index, so
    // one handler can serve either.
    OnStateMachineStateChange mOnStateEnter;
    OnStateMachineStateChange mOnStateLeave;
};

} // namespace Palomir::EffectSystem
