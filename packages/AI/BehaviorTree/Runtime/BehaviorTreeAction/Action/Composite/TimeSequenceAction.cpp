/*
 * Plays the children one after another against a clock that starts in OnStart. Each tick either
 * updates the child in progress or, when m_CurrentAction is empty, waits for the next child's
 * window, so a tick that ends a child does not begin the next one. Window times count from the
 * node's start, not from the end of the child before.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/TimeSequenceAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"

#include <utility>

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(TimeSequenceAction, CompositeAction)
{
    PMR_FIELD(actionTime);
}

void TimeSequenceAction::OnStart()
{
    m_CurrentChildActionIndex = 0;
    m_HasFirstChildBegun = false;
    m_StartTime = Time::time();
    m_CurrentAction = nullptr;
    ExecuteFirstAction();
}

void TimeSequenceAction::ExecuteFirstAction()
{
    // Opening a window that starts at 0 here lets the first update tick child 0 at once, instead
    // of spending that update on beginning it.
    if (IsStartTimeArrive(At(actionTime, 0)) && childCount() > 0)
    {
        BeginChild(0);
    }
}

PmrRunningState TimeSequenceAction::OnUpdateChildrenInternal()
{
    // BeginChild gets only indices of existing children, so this catches a node that has none.
    if (m_CurrentChildActionIndex >= childCount())
    {
        return PmrRunningState::Failure;
    }
    const float elapsed = Time::time() - m_StartTime;
    return m_CurrentAction ? UpdateCurrentChild(elapsed) : AwaitNextChild(elapsed);
}

PmrRunningState TimeSequenceAction::UpdateCurrentChild(float elapsed)
{
    const PmrRunningState status = UpdateChildAction(m_CurrentAction);
    if (status == PmrRunningState::Failure)
    {
        return status;
    }
    if (status == PmrRunningState::Success)
    {
        // The index stays on the finished child, because AwaitNextChild counts on from it.
        m_CurrentAction = nullptr;
    }
    else if (IsEndTimeArrive(At(actionTime, m_CurrentChildActionIndex), elapsed))
    {
        // A child cut by its window gets OnTimelineEnd, not the OnEnd that UpdateChildAction gives
        // a completed one. The member is emptied before the call, so the next tick goes to
        // AwaitNextChild.
        std::exchange(m_CurrentAction, nullptr)->OnTimelineEnd();
    }
    return PmrRunningState::Running;
}

PmrRunningState TimeSequenceAction::AwaitNextChild(float elapsed)
{
    // Index 0 means both that nothing has begun and that child 0 has. The flag tells them apart:
    // false gives child 0, true gives child 1.
    const int next = m_HasFirstChildBegun ? m_CurrentChildActionIndex + 1 : 0;
    if (next >= childCount())
    {
        return PmrRunningState::Success;
    }
    if (IsStartTimeArrive(At(actionTime, next), elapsed))
    {
        // The child gets its first tick in the next update.
        BeginChild(next);
    }
    return PmrRunningState::Running;
}

void TimeSequenceAction::BeginChild(int index)
{
    m_HasFirstChildBegun = true;
    m_CurrentChildActionIndex = index;
    m_CurrentAction = m_ChildActions[index];
    m_CurrentAction->OnTimelineStart();
}

bool TimeSequenceAction::IsStartTimeArrive(const Vector3& actTime)
{
    return Maths::Approximately(actTime.x, 0.0f);
}

bool TimeSequenceAction::IsStartTimeArrive(const Vector3& actTime, float elapsed)
{
    return actTime.x <= elapsed;
}

bool TimeSequenceAction::IsEndTimeArrive(const Vector3& actTime, float elapsed)
{
    // With y at 5, a running child is cut in the first tick at 5 seconds or later. With y at 0 it
    // runs until it completes.
    return !Maths::Approximately(actTime.y, 0.0f) && actTime.y <= elapsed;
}

void TimeSequenceAction::OnResetSelf()
{
    m_CurrentAction = nullptr;
    CompositeAction::OnResetSelf();
}

void TimeSequenceAction::WriteActionData(RootActionData& data) const
{
    data.Write(actionTime);
}

void TimeSequenceAction::ReadActionData(RootActionData& data)
{
    data.Read(actionTime);
}

} // namespace Palomir::AI::BehaviorTree
