#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/Commands/PmrRunningState.h"

namespace Palomir::AI::BehaviorTree
{

/// The callbacks that nodes take from the game. Each `Context` form is given the runner's context object.
using ContextCallback = Action<const Ref<Object>&>;
using ConditionFunc = Func<bool()>;
using ContextConditionFunc = Func<bool(const Ref<Object>&)>;
using StatusFunc = Func<PmrRunningState()>;
using ContextStatusFunc = Func<PmrRunningState(const Ref<Object>&)>;

} // namespace Palomir::AI::BehaviorTree
