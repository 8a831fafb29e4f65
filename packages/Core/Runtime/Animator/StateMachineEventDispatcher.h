#pragma once

#include "Core/Runtime/Animator/StateMachineEvents.h"
#include "Engine/Animation/StateBehaviour.h"

namespace Palomir
{

/// Placed on an animator state, it tells the receiver on the animator's object when the state is entered, and once when
/// it is left. While there is no receiver, each entry looks for one.
class StateMachineEventDispatcher : public StateBehaviour
{
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnDisable() override;

    int arg = 0; ///< Passed to the receiver.

protected:
    virtual void EnterAction(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void LeaveAction(int stateHash);

    Ref<IStateMachineEventReceiver> eventReceiver;
    bool m_StateExecude = false; ///< Entered, and not yet left.
    int m_StateHash = -1;
};

/// Reports the exit as a transition to another state starts, instead of when it ends.
class StateMachineEventDispatcherClamp : public StateMachineEventDispatcher
{
public:
    void OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    int checkInClampLayerIndex = 0; ///< The layer whose transitions count.
};

} // namespace Palomir
