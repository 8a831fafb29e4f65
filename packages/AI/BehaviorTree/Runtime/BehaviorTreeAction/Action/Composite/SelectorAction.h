#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/CompositeAction.h"

namespace Palomir::AI::BehaviorTree
{

/// Tries its children in order until one succeeds, and fails when none does. It stays with a child that is running.
class SelectorAction : public CompositeAction
{
protected:
    void OnStart() override;
    PmrRunningState OnUpdateChildrenInternal() override;

    int m_CurrentChildActionIndex = 0;
};

} // namespace Palomir::AI::BehaviorTree
