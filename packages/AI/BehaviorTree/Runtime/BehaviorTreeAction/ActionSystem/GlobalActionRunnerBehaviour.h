#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTargetComponent.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"

#include <vector>

namespace Palomir::AI::BehaviorTree
{

/// Runs any number of trees side by side, for as long as the process lives. It recycles each runner when its run ends,
/// so keep the runner's `guid` rather than the runner.
class GlobalActionRunnerBehaviour : public ActionTargetComponent<SingletonBehaviour<GlobalActionRunnerBehaviour>>
{
public:
    /// Plays the tree, and ticks it from this component's next update on.
    Ref<ActionRunner> Run(Ref<BehaviorTreeAction> rootTask);

    /// A pooled runner with a fresh `guid` and this component as its target.
    Ref<ActionRunner> GetActionRunner();

    /// Stops and recycles the runner; it may be the one that is being ticked. One that has not had its first tick is
    /// only forgotten, and stays the caller's. An unknown `guid` is ignored.
    void Stop(std::uint32_t guid);

protected:
    void Update() override;

private:
    void UpdateSlot(std::size_t slot);

    std::vector<Ref<ActionRunner>> m_PendingActionRunners;
    std::vector<Ref<ActionRunner>> m_UpdatingActionRunners; ///< A runner that has ended leaves its slot empty.
};

} // namespace Palomir::AI::BehaviorTree
