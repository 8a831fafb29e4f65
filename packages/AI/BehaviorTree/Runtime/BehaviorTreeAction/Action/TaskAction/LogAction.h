#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/SharedVariable.h"

namespace Palomir::AI::BehaviorTree
{

/// Writes a line to the engine's log, and succeeds.
class LogAction : public TaskAction
{
public:
    void RestoreDefaults() override;
    void WriteActionData(RootActionData& data) const override;
    void ReadActionData(RootActionData& data) override;

    SharedString text;
    SharedBool logError = false;
    SharedBool logTime = false; ///< Puts the game time in front of the text.

protected:
    void BindSharedVariables() override;
    void UnBindSharedVariables() override;
    PmrRunningState OnUpdate() override;
};

} // namespace Palomir::AI::BehaviorTree
