#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ParentAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"

#include <string>

namespace Palomir::AI::BehaviorTree
{

class ActionDataSource;

/// Runs another tree, by name, as a part of this run: the two share the runner and its variables.
///
/// The sub-tree comes from the global tree pool at the first awake and goes back when this node is pooled. The awake
/// raises when the pool cannot load it, and raises `FormatError` when a tree holds itself, directly or through others.
class ChildBehaviorTreeAction : public TaskAction, public IParentAction
{
public:
    /// Null: the sub-tree is no part of this tree's own data.
    const ChildActionList* childActions() const override { return nullptr; }

    void Restart() override;
    void OnReset() override;
    void Recycle() override;
    void ResetAndRecycle() override;
    void WriteActionData(RootActionData& data) const override;
    void ReadActionData(RootActionData& data) override;

    std::string dataSourceName;

protected:
    void OnAwake() override;
    PmrRunningState OnUpdate() override;

private:
    void ReleaseSubTree();

    Ref<BehaviorTreeAction> m_RootAction;
    Ref<ActionDataSource> m_ActionSource;
    ActionList m_AllActions;
};

} // namespace Palomir::AI::BehaviorTree
