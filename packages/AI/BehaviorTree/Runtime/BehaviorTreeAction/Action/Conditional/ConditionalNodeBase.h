#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"

namespace Palomir::AI::BehaviorTree
{

/// The base for a game's own condition leaves.
class ConditionalNodeBase : public BehaviorTreeAction
{
};

} // namespace Palomir::AI::BehaviorTree
