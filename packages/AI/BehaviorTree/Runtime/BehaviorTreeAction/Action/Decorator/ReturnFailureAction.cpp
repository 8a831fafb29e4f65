/*
 * Turns either result of a completed child into Failure, while executionStatus keeps the child's
 * own answer.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/ReturnFailureAction.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ReturnFailureAction, DecoratorAction)
{
}

void ReturnFailureAction::OnStart()
{
    executionStatus = PmrRunningState::Inactive;
}

PmrRunningState ReturnFailureAction::OnUpdateChildrenInternal()
{
    executionStatus = DecoratorAction::OnUpdateChildrenInternal();
    // Any answer other than Success or Failure counts as still running.
    return IsSuccessOrFailure(executionStatus) ? PmrRunningState::Failure : PmrRunningState::Running;
}

} // namespace Palomir::AI::BehaviorTree
