#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ActionCallbacks.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SequenceAction.h"

namespace Palomir::AI::BehaviorTree
{

/// A `ConditionalSequenceAction` whose condition takes the runner's context, and is asked in the first tick after each
/// start.
class ContextConditionalSequenceAction : public SequenceAction
{
public:
    void OnResetSelf() override;
    void WriteActionData(RootActionData& data) const override;
    void ReadActionData(RootActionData& data) override;

    ContextConditionFunc condtionFunc;
    bool childrenAlwaysSuccess = true; ///< A child's failure ends the sequence with Success.

protected:
    void OnStart() override;
    PmrRunningState OnUpdateChildrenInternal() override;

private:
    bool m_ConditionFuncCalled = false;
};

} // namespace Palomir::AI::BehaviorTree
