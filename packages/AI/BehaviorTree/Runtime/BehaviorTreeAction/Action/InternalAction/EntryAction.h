#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"

namespace Palomir::AI::BehaviorTree
{

/// Stands for a whole run at the entry of an authored graph, so that an editor can show the run's status there.
class EntryAction : public BehaviorTreeAction
{
public:
    /// The status of `actionRunner`; Inactive without one.
    PmrRunningState actionStatus() const override;

    Weak<ActionRunner> actionRunner;

protected:
    PmrRunningState OnUpdate() override { return PmrRunningState::Running; }
};

} // namespace Palomir::AI::BehaviorTree
