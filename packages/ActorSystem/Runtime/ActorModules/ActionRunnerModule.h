#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "ActorSystem/Runtime/ActorModules/AbstractActorModule.h"
#include "ActorSystem/Runtime/Settings/PmrActorSystemSettings.h"

#include <algorithm>
#include <vector>

namespace Palomir::ActorSystem
{

/// Owns an actor's behaviour-tree runners, which the game code ticks. They never go to the runner pool, so do not
/// `Recycle` one. Creating the module raises `NullReferenceError` until `PmrActorSystemSettings` has been preloaded.
template <class TActor>
class ActionRunnerModule : public AbstractActorModuleOf<TActor>
{
public:
    using ActionRunner = AI::BehaviorTree::ActionRunner;

    const Ref<ActionRunner>& mainActionRunner() const { return m_MainActionRunner; }

    /// The first further runner that is not running; a new one when all are.
    Ref<ActionRunner> subActionRunner()
    {
        const auto idle = std::ranges::find_if(m_SubActionRunners, [](const Ref<ActionRunner>& runner) {
            return runner->actionStatus() != PmrRunningState::Running;
        });
        return idle != m_SubActionRunners.end() ? *idle : m_SubActionRunners.emplace_back(New<ActionRunner>());
    }

    void OnCreate(const Ref<IActor>& owner) override
    {
        AbstractActorModuleOf<TActor>::OnCreate(owner);
        this->setDespawnOrder(PmrActorSystemSettings::globalActorModuleSettings()->actionRunnerModuleDespawnOrder);
        m_MainActionRunner = New<ActionRunner>();
    }

    /// Every runner lets go of its tree and is reset, the main one last.
    void OnDespawn() override
    {
        // By index, since a tree that is cut short may ask for another runner.
        for (std::size_t index = 0; index < m_SubActionRunners.size(); ++index)
        {
            m_SubActionRunners[index]->OnRecycle();
        }
        m_MainActionRunner->OnRecycle();
    }

    void OnRespawn() override {}

    int updateOrder = 0; ///< Free for the game code: this module is in no pass.

private:
    Ref<ActionRunner> m_MainActionRunner;
    std::vector<Ref<ActionRunner>> m_SubActionRunners;
};

} // namespace Palomir::ActorSystem
