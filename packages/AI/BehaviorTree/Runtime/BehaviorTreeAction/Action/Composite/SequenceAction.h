#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/CompositeAction.h"

namespace Palomir::AI::BehaviorTree
{

/// Runs its children in order for as long as they succeed, several in one tick if they are quick. An empty one fails.
class SequenceAction : public CompositeAction
{
protected:
    void OnStart() override;
    PmrRunningState OnUpdateChildrenInternal() override;

    /// One tick of the plain sequence, with Failure turned into Success when `alwaysSuccess` is set.
    PmrRunningState UpdateSequence(bool alwaysSuccess);

    int m_CurrentChildActionIndex = 0;
};

/// A sequence that answers Success where a plain one fails.
class AlwaysSuccessSequenceAction : public SequenceAction
{
protected:
    PmrRunningState OnUpdateChildrenInternal() override;
};

} // namespace Palomir::AI::BehaviorTree
