/*
 * Makes the answer of the child-ticking hook the composite's own; `DOUpdate` then stores the same
 * value once more.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/CompositeAction.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(CompositeAction, ParentAction)
{
}

PmrRunningState CompositeAction::OnUpdate()
{
    m_ActionStatus = OnUpdateChildrenInternal();
    return m_ActionStatus;
}

} // namespace Palomir::AI::BehaviorTree
