#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "Base/Collections/SmallList.h"

namespace Palomir::AI::BehaviorTree
{

/// The children of a node. Most nodes have one or two, and there are very many nodes, so those stay inside the node.
using ChildActionList = SmallList<Ref<BehaviorTreeAction>, 2>;

/// A node that has other nodes below it.
class IParentAction : public virtual Object
{
public:
    /// The children in order; null when the node does not show them.
    virtual const ChildActionList* childActions() const = 0;
};

/// A node that owns an ordered list of children, and passes awake, restart, reset and recycling on to them. A derived
/// class overrides both `OnStart` and `OnUpdate`: here they raise `NotImplementedError`.
class ParentAction : public BehaviorTreeAction, public IParentAction
{
public:
    const ChildActionList* childActions() const override { return &m_ChildActions; }

    /// Answers Failure when the tick reset this node, and Success when it stopped the run.
    PmrRunningState DOUpdate() override;

    void Append(const Ref<BehaviorTreeAction>& node) override;
    void Restart() override;
    /// Does not call this node's own `OnResetSelf`, so a tree that is only reset keeps its parents' conditions.
    void OnReset() override;
    void Recycle() override;
    void ResetAndRecycle() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    PmrRunningState OnUpdate() override;

    /// Ticks a child. When the run was paused or ended earlier in this tick, the child is left alone and counts as
    /// Running, so that the parent keeps its place.
    PmrRunningState TickChild(BehaviorTreeAction& child) const;

    /// `TickChild`, then the child's `OnEnd` when it has completed.
    ///
    /// The caller's list holds the child over both calls, so no further reference is taken: nothing here that a node
    /// may call drops a child under its parent. A list is emptied only once its nodes are in the node pool, which keeps
    /// them, and the runner holds the root over a tick and puts off letting go of it.
    PmrRunningState UpdateChildAction(const Ref<BehaviorTreeAction>& child) const;

    int childCount() const { return static_cast<int>(m_ChildActions.size()); }

    ChildActionList m_ChildActions;

private:
    template <class Visit>
    void ForEachChild(Visit visit);
};

// Inline, since these are the inner loop of every composite.

inline PmrRunningState ParentAction::TickChild(BehaviorTreeAction& child) const
{
    const ActionRunner* const runner = m_ActionRunner.Get();
    return runner == nullptr || runner->isTickCutShort() ? PmrRunningState::Running : child.DOUpdate();
}

inline PmrRunningState ParentAction::UpdateChildAction(const Ref<BehaviorTreeAction>& child) const
{
    BehaviorTreeAction& node = *child;
    const PmrRunningState status = TickChild(node);
    if (IsSuccessOrFailure(status))
    {
        node.OnEnd();
    }
    return status;
}

} // namespace Palomir::AI::BehaviorTree
