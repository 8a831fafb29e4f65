#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTargetComponent.h"

#include <deque>
#include <vector>

namespace Palomir::AI::BehaviorTree
{

/// Runs the trees that are appended to it one after another, each from the frame after the last one ended. By default a
/// tree that fails stalls the queue until `StopCurrent`. Disabling it stops the current tree, and enabling it plays
/// that tree again from its beginning.
class PmrActionRunnerQueueBehaviour : public ActionTargetComponent<>
{
    PMR_DESCRIBED;

public:
    /// Gives the runner that will run the tree. The queue owns it, and by default recycles it when the tree has ended.
    Ref<ActionRunner> Append(Ref<BehaviorTreeAction> root);

    /// Stops and forgets the current runner, so that the next frame starts the next one.
    void StopCurrent();

    /// The runner that is running, or that has failed and stalls the queue; otherwise empty.
    const Ref<ActionRunner>& currentRunner() const { return m_ActionRunner; }

    int targetObjectType() const override { return m_TargetObjectType; }
    void setTargetObjectType(int type) { m_TargetObjectType = type; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayNext();
    void RetireCurrent();

    int m_TargetObjectType = 0;
    bool m_RecycleActionRunner = true; ///< When false, finished runners are kept with their trees, for inspection.
    bool m_StopOnFailure = true;

    std::deque<Ref<ActionRunner>> m_ActionRunnerQueue;
    std::vector<Ref<ActionRunner>> m_ExecutedActionRunnerList;
    Ref<ActionRunner> m_ActionRunner;
    bool m_RuntimeRecycleActionRunner = true;
};

} // namespace Palomir::AI::BehaviorTree
