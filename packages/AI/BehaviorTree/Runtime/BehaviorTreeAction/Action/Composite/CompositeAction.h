#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ParentAction.h"

namespace Palomir::AI::BehaviorTree
{

/// A parent that decides which of its children are ticked, and what their answers add up to.
class CompositeAction : public ParentAction
{
protected:
    PmrRunningState OnUpdate() override;
    virtual PmrRunningState OnUpdateChildrenInternal() = 0;
};

} // namespace Palomir::AI::BehaviorTree
