#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"

namespace Palomir::AI::BehaviorTree
{

/// Ends the whole run at once, also from inside a sub-tree.
class QuitAction : public TaskAction
{
public:
    void WriteActionData(RootActionData& data) const override;
    void ReadActionData(RootActionData& data) override;

    PmrRunningState quitRunningState = PmrRunningState::Success; ///< The status that the run ends with.

protected:
    PmrRunningState OnUpdate() override;
};

} // namespace Palomir::AI::BehaviorTree
