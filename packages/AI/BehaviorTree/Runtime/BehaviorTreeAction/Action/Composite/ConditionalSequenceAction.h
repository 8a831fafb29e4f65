#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ActionCallbacks.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SequenceAction.h"

namespace Palomir::AI::BehaviorTree
{

/// A sequence behind a condition, which is asked once per start. It fails when that is false, and raises
/// `NullReferenceError` when there is none, as in a node that comes from a tree file.
class ConditionalSequenceAction : public SequenceAction
{
public:
    void OnResetSelf() override;
    void WriteActionData(RootActionData& data) const override;
    void ReadActionData(RootActionData& data) override;

    ConditionFunc condtionFunc;
    bool childrenAlwaysSuccess = true; ///< A child's failure ends the sequence with Success.

protected:
    void OnStart() override;
    PmrRunningState OnUpdateChildrenInternal() override;

private:
    bool m_ConditionFuncResult = false;
};

} // namespace Palomir::AI::BehaviorTree
