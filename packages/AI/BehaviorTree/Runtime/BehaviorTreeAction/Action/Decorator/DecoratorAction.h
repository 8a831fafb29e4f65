#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ParentAction.h"

namespace Palomir::AI::BehaviorTree
{

/// A parent of exactly one child, whose answer it reshapes. It never calls the child's `OnEnd`, and without a child its
/// tick raises `RangeError`.
class DecoratorAction : public ParentAction
{
protected:
    PmrRunningState OnUpdate() override;
    /// Ticks the child and gives its answer.
    virtual PmrRunningState OnUpdateChildrenInternal();

    Ref<BehaviorTreeAction> child() const;
};

} // namespace Palomir::AI::BehaviorTree
