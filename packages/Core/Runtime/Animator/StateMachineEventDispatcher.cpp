/*
 * Turns animator state callbacks into calls on a receiver found on the animator's object. Entering
 * sets a flag and keeps the state's hash. Exit, disabling and, in the clamp variant, a starting
 * transition all lead to LeaveAction, where clearing the flag lets only the first of them report.
 */
#include "Core/Runtime/Animator/StateMachineEventDispatcher.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT(StateMachineEventDispatcher, StateBehaviour)
{
    PMR_FIELD(arg);
}

PMR_REFLECT(StateMachineEventDispatcherClamp, StateMachineEventDispatcher)
{
    PMR_FIELD(checkInClampLayerIndex);
}

void StateMachineEventDispatcher::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo,
                                               int layerIndex)
{
    m_StateExecude = true;
    m_StateHash = stateInfo.shortNameHash;
    EnterAction(animator, stateInfo, layerIndex);
}

void StateMachineEventDispatcher::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&, int)
{
    LeaveAction(m_StateHash);
}

void StateMachineEventDispatcher::OnDisable()
{
    // Covers a state that is cut short by disabling; if its exit was already reported, the cleared
    // flag makes this do nothing.
    LeaveAction(m_StateHash);
}

void StateMachineEventDispatcher::EnterAction(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int)
{
    if (!eventReceiver)
    {
        eventReceiver = animator->GetComponent<IStateMachineEventReceiver>();
    }
    if (eventReceiver)
    {
        eventReceiver->OnStateEnter(stateInfo.shortNameHash, arg);
    }
}

void StateMachineEventDispatcher::LeaveAction(int stateHash)
{
    // Cleared first, since the receiver may deactivate the object and so come back here.
    if (std::exchange(m_StateExecude, false) && eventReceiver)
    {
        eventReceiver->OnStateExit(stateHash, arg);
    }
}

void StateMachineEventDispatcherClamp::OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo&, int)
{
    const int nextState = animator->GetNextStateInfo(checkInClampLayerIndex).shortNameHash;
    // Zero is taken as no next state, and a transition back into the same state does not count as
    // leaving it.
    if (nextState != 0 && nextState != m_StateHash)
    {
        LeaveAction(m_StateHash);
    }
}

} // namespace Palomir
