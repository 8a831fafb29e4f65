#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/DecoratorAction.h"

namespace Palomir::AI::BehaviorTree
{

/// Runs until its child has completed, and then fails whatever the child's result.
class ReturnFailureAction : public DecoratorAction
{
public:
    PmrRunningState executionStatus = PmrRunningState::Inactive; ///< The child's last answer.

protected:
    void OnStart() override;
    PmrRunningState OnUpdateChildrenInternal() override;
};

} // namespace Palomir::AI::BehaviorTree
