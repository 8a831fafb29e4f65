/*
 * Passes lifecycle calls down the tree. Restart, reset and recycling handle the children before
 * the node itself, and both ways of recycling then empty the child list.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ParentAction.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ParentAction, BehaviorTreeAction, IParentAction)
{
}

template <class Visit>
void ParentAction::ForEachChild(Visit visit)
{
    // The loop goes by index and holds a reference to the current child, so a visit that changes
    // the list neither breaks an iterator nor destroys the child being visited.
    for (std::size_t index = 0; index < m_ChildActions.size(); ++index)
    {
        const Ref<BehaviorTreeAction> child = m_ChildActions[index];
        visit(*child);
    }
}

PmrRunningState ParentAction::DOUpdate()
{
    const PmrRunningState status = BehaviorTreeAction::DOUpdate();
    // The runner is looked up after the tick, because the tick itself may have cleared the link or
    // stopped the run. In both cases the status from the base call is discarded.
    const ActionRunner* const runner = m_ActionRunner.Get();
    if (runner == nullptr)
    {
        return PmrRunningState::Failure;
    }
    return runner->isUpdating ? status : PmrRunningState::Success;
}

void ParentAction::Append(const Ref<BehaviorTreeAction>& node)
{
    m_ChildActions.push_back(node);
}

void ParentAction::Restart()
{
    ForEachChild([](BehaviorTreeAction& child) { child.Restart(); });
    BehaviorTreeAction::Restart();
}

void ParentAction::OnReset()
{
    ForEachChild([](BehaviorTreeAction& child) { child.OnReset(); });
    // The qualified name keeps this call from reaching a derived override of OnResetSelf.
    BehaviorTreeAction::OnResetSelf();
}

void ParentAction::Recycle()
{
    // The check comes first, so if it raises, the children and the list are still untouched.
    CheckRecyclable();
    ForEachChild([](BehaviorTreeAction& child) { child.Recycle(); });
    m_ChildActions.clear();
    OnRecycleSelf();
}

void ParentAction::ResetAndRecycle()
{
    ForEachChild([](BehaviorTreeAction& child) { child.ResetAndRecycle(); });
    m_ChildActions.clear();
    BehaviorTreeAction::ResetAndRecycle();
}

void ParentAction::OnAwake()
{
    const Ref<ActionRunner> runner = m_ActionRunner.Lock();
    const Ref<IActionTarget> target = m_TargetObject.Lock();
    // As in a tick, the list holds each child over its awake (see `UpdateChildAction`).
    for (std::size_t index = 0; index < m_ChildActions.size(); ++index)
    {
        m_ChildActions[index]->DOAwake(runner, target);
    }
}

void ParentAction::OnStart()
{
    RaiseNotImplemented("OnStart");
}

PmrRunningState ParentAction::OnUpdate()
{
    RaiseNotImplemented("OnUpdate");
}

} // namespace Palomir::AI::BehaviorTree
