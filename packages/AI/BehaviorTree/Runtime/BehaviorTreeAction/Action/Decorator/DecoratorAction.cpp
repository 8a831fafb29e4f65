/*
 * Drives a single child and stores the answer of the virtual OnUpdateChildrenInternal as the
 * node's status, so derived decorators override only that step.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/DecoratorAction.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(DecoratorAction, ParentAction)
{
}

PmrRunningState DecoratorAction::OnUpdate()
{
    m_ActionStatus = OnUpdateChildrenInternal();
    return m_ActionStatus;
}

PmrRunningState DecoratorAction::OnUpdateChildrenInternal()
{
    // When the tick was cut short, this gives Running without touching the child.
    return TickChild(*child());
}

Ref<BehaviorTreeAction> DecoratorAction::child() const
{
    return At(m_ChildActions, 0);
}

} // namespace Palomir::AI::BehaviorTree
