/*
 * Walks the children from a saved index and stops at the first that answers Success or Running.
 * The index survives between ticks, so the next tick resumes at the running child.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SelectorAction.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(SelectorAction, CompositeAction)
{
}

void SelectorAction::OnStart()
{
    m_CurrentChildActionIndex = 0;
}

PmrRunningState SelectorAction::OnUpdateChildrenInternal()
{
    for (; m_CurrentChildActionIndex < childCount(); ++m_CurrentChildActionIndex)
    {
        const PmrRunningState status = UpdateChildAction(m_ChildActions[m_CurrentChildActionIndex]);
        if (status == PmrRunningState::Success || status == PmrRunningState::Running)
        {
            return status;
        }
    }
    // This is also the answer of a selector without children.
    return PmrRunningState::Failure;
}

} // namespace Palomir::AI::BehaviorTree
