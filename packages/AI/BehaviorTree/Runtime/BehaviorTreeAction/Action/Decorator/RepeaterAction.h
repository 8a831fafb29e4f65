#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/DecoratorAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/SharedVariable.h"

namespace Palomir::AI::BehaviorTree
{

/// Runs its child again and again, at most once a tick, and ends with the child's last answer. The three settings are
/// read at each start.
class RepeaterAction : public DecoratorAction
{
public:
    void RestoreDefaults() override;
    void WriteActionData(RootActionData& data) const override;
    void ReadActionData(RootActionData& data) override;

    SharedInt count = 0; ///< The child runs once even when this is less than 1.
    SharedBool repeatForever = true;
    SharedBool endOnFailure = true;

    int executionCount = 0;                                      ///< The child's finished runs since the start.
    PmrRunningState executionStatus = PmrRunningState::Inactive; ///< The child's last answer.

protected:
    void BindSharedVariables() override;
    void UnBindSharedVariables() override;
    void OnStart() override;
    PmrRunningState OnUpdateChildrenInternal() override;

private:
    bool m_RepeatForever = false;
    bool m_EndOnFailure = false;
    int m_Count = 0;
};

} // namespace Palomir::AI::BehaviorTree
