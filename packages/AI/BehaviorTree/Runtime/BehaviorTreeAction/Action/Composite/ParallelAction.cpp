/*
 * Ticks several children side by side and combines their answers into one. OnStart sizes the
 * status list to the children, each tick updates the entries that have not ended, and
 * EvalChildActionStatus then reads the whole list for the verdict. The four derived classes differ
 * only in how they read it.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ParallelAction.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ParallelBaseAction, CompositeAction)
{
}

PMR_REFLECT(ParallelAction, ParallelBaseAction)
{
}

PMR_REFLECT(ParallelCompleteAction, ParallelBaseAction)
{
}

PMR_REFLECT(ParallelSuccessBreakAction, ParallelBaseAction)
{
}

PMR_REFLECT(ParallelFailureBreakAction, ParallelBaseAction)
{
}

void ParallelBaseAction::OnStart()
{
    // Inactive counts as not ended, so the first tick reaches every child.
    m_ChildrenTaskStatus.assign(m_ChildActions.size(), PmrRunningState::Inactive);
}

PmrRunningState ParallelBaseAction::OnUpdateChildrenInternal()
{
    for (int index = 0; index < CountOf(m_ChildrenTaskStatus); ++index)
    {
        // A finished child keeps its recorded answer until the next OnStart. Without this test it
        // would be ticked again while its siblings are still running.
        if (!IsChildUpdateEnd(m_ChildrenTaskStatus[index]))
        {
            UpdateChildAction(index);
        }
    }
    return EvalChildActionStatus();
}

bool ParallelBaseAction::IsChildUpdateEnd(PmrRunningState childStatus) const
{
    return IsSuccessOrFailure(childStatus);
}

void ParallelBaseAction::UpdateChildAction(int index)
{
    const PmrRunningState status = ParentAction::UpdateChildAction(At(m_ChildActions, index));
    At(m_ChildrenTaskStatus, index) = status;
}

PmrRunningState ParallelBaseAction::BreakWhenChildActionReturn(PmrRunningState exitStatus) const
{
    if (Contains(m_ChildrenTaskStatus, exitStatus))
    {
        return exitStatus;
    }
    // Reached only when no child answered exitStatus. With exitStatus Success, the answers Failure
    // and Failure therefore give Success, and so does an empty list.
    const bool isAnyRunning = Contains(m_ChildrenTaskStatus, PmrRunningState::Running);
    return isAnyRunning ? PmrRunningState::Running : PmrRunningState::Success;
}

PmrRunningState ParallelBaseAction::OnUpdateChildrenInternal(PmrRunningState exitStatus) const
{
    return BreakWhenChildActionReturn(exitStatus);
}

PmrRunningState ParallelAction::EvalChildActionStatus()
{
    // Running is tested before Failure, so Failure and Running together give Running here, where
    // ParallelFailureBreakAction would already fail.
    const bool isAnyRunning = Contains(m_ChildrenTaskStatus, PmrRunningState::Running);
    return isAnyRunning ? PmrRunningState::Running : BreakWhenChildActionReturn(PmrRunningState::Failure);
}

PmrRunningState ParallelCompleteAction::EvalChildActionStatus()
{
    for (const PmrRunningState status : m_ChildrenTaskStatus)
    {
        // The scan follows list order, not the order of ending: Running, Failure, Success gives
        // Failure.
        if (status != PmrRunningState::Running)
        {
            return status;
        }
    }
    return PmrRunningState::Running;
}

PmrRunningState ParallelSuccessBreakAction::EvalChildActionStatus()
{
    return BreakWhenChildActionReturn(PmrRunningState::Success);
}

PmrRunningState ParallelFailureBreakAction::EvalChildActionStatus()
{
    return BreakWhenChildActionReturn(PmrRunningState::Failure);
}

} // namespace Palomir::AI::BehaviorTree
