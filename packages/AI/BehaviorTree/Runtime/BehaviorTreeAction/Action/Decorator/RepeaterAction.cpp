/*
 * Repeats one child by restarting it after a finished run and answering Running, which leaves the
 * next run to the next tick. OnStart copies the shared settings into plain members and the ticks
 * read only those copies, so a shared value that changes during a run takes effect at the next
 * start.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/RepeaterAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(RepeaterAction, DecoratorAction)
{
    PMR_FIELD(count);
    PMR_FIELD(repeatForever);
    PMR_FIELD(endOnFailure);
}

void RepeaterAction::OnStart()
{
    executionCount = 0;
    executionStatus = PmrRunningState::Inactive;
    m_RepeatForever = repeatForever.sharedValue();
    m_EndOnFailure = endOnFailure.sharedValue();
    m_Count = count.sharedValue();
}

PmrRunningState RepeaterAction::OnUpdateChildrenInternal()
{
    executionStatus = DecoratorAction::OnUpdateChildrenInternal();
    // Neither case raises executionCount, so a Failure that ends the repeater is not counted.
    if (executionStatus == PmrRunningState::Running || (executionStatus == PmrRunningState::Failure && m_EndOnFailure))
    {
        return executionStatus;
    }
    ++executionCount;
    // The count is raised before the test: with m_Count at 3 the child restarts after runs 1 and
    // 2, and the node ends after run 3.
    if (m_RepeatForever || executionCount < m_Count)
    {
        child()->Restart();
        return PmrRunningState::Running;
    }
    // This can be Failure too, when m_EndOnFailure is off and the last run failed.
    return executionStatus;
}

void RepeaterAction::BindSharedVariables()
{
    count.Bind(m_ActionRunner);
    repeatForever.Bind(m_ActionRunner);
    endOnFailure.Bind(m_ActionRunner);
}

void RepeaterAction::UnBindSharedVariables()
{
    count.Reset();
    repeatForever.Reset();
    endOnFailure.Reset();
}

void RepeaterAction::RestoreDefaults()
{
    DecoratorAction::RestoreDefaults();
    // These are the same values as the member initialisers in the class; change both together.
    count = 0;
    repeatForever = true;
    endOnFailure = true;
}

void RepeaterAction::WriteActionData(RootActionData& data) const
{
    // ReadActionData takes the values in this same order.
    data.Write(count, repeatForever, endOnFailure);
}

void RepeaterAction::ReadActionData(RootActionData& data)
{
    data.Read(count, repeatForever, endOnFailure);
}

} // namespace Palomir::AI::BehaviorTree
