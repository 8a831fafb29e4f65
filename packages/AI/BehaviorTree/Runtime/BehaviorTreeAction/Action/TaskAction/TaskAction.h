#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"

namespace Palomir::AI::BehaviorTree
{

/// The base of the leaves that do something.
class TaskAction : public BehaviorTreeAction
{
};

/// Runs for ever.
class IdleAction : public TaskAction
{
protected:
    PmrRunningState OnUpdate() override { return PmrRunningState::Running; }
};

} // namespace Palomir::AI::BehaviorTree
