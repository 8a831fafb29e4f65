/*
 * Registers the base of condition leaves for reflection, with BehaviorTreeAction as its parent.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Conditional/ConditionalNodeBase.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ConditionalNodeBase, BehaviorTreeAction)
{
}

} // namespace Palomir::AI::BehaviorTree
