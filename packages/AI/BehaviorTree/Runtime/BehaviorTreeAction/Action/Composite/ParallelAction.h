#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/CompositeAction.h"
#include "Base/Collections/SmallList.h"

namespace Palomir::AI::BehaviorTree
{

/// Ticks every child that has not ended, in order, and leaves the verdict to the derived class. Children that are still
/// running when it completes get no further tick and no `OnEnd`.
class ParallelBaseAction : public CompositeAction
{
protected:
    void OnStart() override;
    PmrRunningState OnUpdateChildrenInternal() override;

    /// What the children's last answers add up to.
    virtual PmrRunningState EvalChildActionStatus() = 0;
    virtual bool IsChildUpdateEnd(PmrRunningState childStatus) const;

    /// Ticks one child and records its answer.
    void UpdateChildAction(int index);

    /// `exitStatus` when any child answered it; otherwise Running while any child is, and then Success.
    PmrRunningState BreakWhenChildActionReturn(PmrRunningState exitStatus) const;
    /// The same as `BreakWhenChildActionReturn`.
    PmrRunningState OnUpdateChildrenInternal(PmrRunningState exitStatus) const;

    /// The children's last answers, inside the node for up to eight children.
    SmallList<PmrRunningState, 8> m_ChildrenTaskStatus;
};

/// Waits for all its children, and then fails if any of them did.
class ParallelAction : public ParallelBaseAction
{
protected:
    PmrRunningState EvalChildActionStatus() override;
};

/// Ends as the first child to end does; within one tick, child order decides. An empty one runs for ever.
class ParallelCompleteAction : public ParallelBaseAction
{
protected:
    PmrRunningState EvalChildActionStatus() override;
};

/// Succeeds as soon as one child does. It never fails: it also succeeds once every child has failed.
class ParallelSuccessBreakAction : public ParallelBaseAction
{
protected:
    PmrRunningState EvalChildActionStatus() override;
};

/// Fails as soon as one child does, and succeeds when all have.
class ParallelFailureBreakAction : public ParallelBaseAction
{
protected:
    PmrRunningState EvalChildActionStatus() override;
};

} // namespace Palomir::AI::BehaviorTree
