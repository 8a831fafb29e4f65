#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTargetComponent.h"

namespace Palomir::AI::BehaviorTree
{

class BehaviorTreeDataSourceAsset;

/// Runs one tree, from its asset or from a given root, from its start on. Disabling it stops the run and enabling it
/// begins a new one. Its runners are its own, not pooled ones.
class ActionRunnerBehaviour : public ActionTargetComponent<>
{
    PMR_DESCRIBED;

public:
    /// Made on first use.
    const Ref<ActionRunner>& runner();

    /// Each replaces the runner with a new one that is not playing yet: for a tree built from the asset, or for `node`.
    void ReadAction();
    void SetRootAction(Ref<BehaviorTreeAction> node);

    /// Opens the asset's graph through the editor's hook, when one is installed.
    void OpenEditor();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ReplaceRunner();
    void Play();

    Ref<BehaviorTreeDataSourceAsset> m_DataSource;

    Ref<ActionRunner> m_ActionRunner;
    Ref<ActionDataSource> m_ActionDataSource;
    Ref<BehaviorTreeAction> m_Action;
};

} // namespace Palomir::AI::BehaviorTree
