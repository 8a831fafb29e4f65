/*
 * Runs the children from a saved index while they succeed, and lets derived sequences soften a
 * Failure through UpdateSequence.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SequenceAction.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(SequenceAction, CompositeAction)
{
}

PMR_REFLECT(AlwaysSuccessSequenceAction, SequenceAction)
{
}

void SequenceAction::OnStart()
{
    m_CurrentChildActionIndex = 0;
}

PmrRunningState SequenceAction::OnUpdateChildrenInternal()
{
    // This value stands only when the loop finds no child to run.
    PmrRunningState status = PmrRunningState::Failure;
    for (; m_CurrentChildActionIndex < childCount(); ++m_CurrentChildActionIndex)
    {
        status = UpdateChildAction(m_ChildActions[m_CurrentChildActionIndex]);
        if (status != PmrRunningState::Success)
        {
            break;
        }
    }
    return status;
}

PmrRunningState SequenceAction::UpdateSequence(bool alwaysSuccess)
{
    // The qualified name bypasses virtual dispatch. A virtual call would re-enter the override
    // that called this method and recurse without end.
    const PmrRunningState status = SequenceAction::OnUpdateChildrenInternal();
    // Running passes through unchanged, so an unfinished child still holds the sequence.
    return alwaysSuccess && status == PmrRunningState::Failure ? PmrRunningState::Success : status;
}

PmrRunningState AlwaysSuccessSequenceAction::OnUpdateChildrenInternal()
{
    return UpdateSequence(true);
}

} // namespace Palomir::AI::BehaviorTree
