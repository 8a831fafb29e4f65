/*
 * Registers the leaf base and the idle leaf for reflection, without fields.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(TaskAction, BehaviorTreeAction)
{
}

PMR_REFLECT(IdleAction, TaskAction)
{
}

} // namespace Palomir::AI::BehaviorTree
