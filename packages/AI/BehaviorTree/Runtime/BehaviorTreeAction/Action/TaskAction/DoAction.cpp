/*
 * Each leaf here hands its tick to a callback set from code and turns the outcome into a status: a
 * fixed Success, true or false as Success or Failure, or the callback's own status passed through.
 * The reflection blocks list no fields, as callbacks are not part of the stored data. Each reset
 * clears the leaf's own callback and then runs the base reset.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/DoAction.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(DoAction, TaskAction)
{
}

PmrRunningState DoAction::OnUpdate()
{
    m_Action.InvokeIfSet();
    return PmrRunningState::Success;
}

void DoAction::OnResetSelf()
{
    // Lets go of whatever the callback captured. `BuildNode` relies on this reset, so that a
    // pooled node does not call into the tree it served before.
    m_Action = nullptr;
    TaskAction::OnResetSelf();
}

PMR_REFLECT(DoFunctionAction, TaskAction)
{
}

PmrRunningState DoFunctionAction::OnUpdate()
{
    return m_OnFunction() ? PmrRunningState::Success : PmrRunningState::Failure;
}

void DoFunctionAction::OnResetSelf()
{
    m_OnFunction = nullptr;
    TaskAction::OnResetSelf();
}

PMR_REFLECT(DoUpdateAction, TaskAction)
{
}

PmrRunningState DoUpdateAction::OnUpdate()
{
    return m_OnUpdate();
}

void DoUpdateAction::OnResetSelf()
{
    m_OnUpdate = nullptr;
    TaskAction::OnResetSelf();
}

PMR_REFLECT(ContextDoAction, TaskAction)
{
}

PmrRunningState ContextDoAction::OnUpdate()
{
    onAction(context());
    return PmrRunningState::Success;
}

void ContextDoAction::OnResetSelf()
{
    onAction = nullptr;
    TaskAction::OnResetSelf();
}

PMR_REFLECT(ContextDoFunctionAction, TaskAction)
{
}

PmrRunningState ContextDoFunctionAction::OnUpdate()
{
    return onFunction(context()) ? PmrRunningState::Success : PmrRunningState::Failure;
}

void ContextDoFunctionAction::OnResetSelf()
{
    onFunction = nullptr;
    TaskAction::OnResetSelf();
}

PMR_REFLECT(ContextDoUpdateAction, TaskAction)
{
}

PmrRunningState ContextDoUpdateAction::OnUpdate()
{
    return m_OnUpdate(context());
}

void ContextDoUpdateAction::OnResetSelf()
{
    m_OnUpdate = nullptr;
    TaskAction::OnResetSelf();
}

} // namespace Palomir::AI::BehaviorTree
