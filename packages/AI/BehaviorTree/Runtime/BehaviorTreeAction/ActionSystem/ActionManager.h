#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::AI::BehaviorTree
{

class ActionDataSource;

/// Runs named trees for the `IActionTarget` component on its own object, one at a time, on a pooled runner that it
/// owns. It is enabled only from `PlayAction` to `StopAction`.
class ActionManager : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Takes a runner and disables the component. `Awake` does it too.
    void Initialize();
    void InitActionRunner();

    /// The runner, stopped.
    Ref<ActionRunner> GetFreeActionRunner();
    /// Gives the runner a tree of the global tree pool.
    virtual Ref<ActionRunner> SetRootAction(const std::string& name);

    /// With `restart`, a run in progress is stopped and begins again; without, it goes on.
    void PlayAction(bool restart = true);
    void StopAction();

    void SetSharedVariable(int key, float x, float y, float z);
    void SetSharedVariable(int key, Value value);

    static Ref<ActionDataSource> GetActionDataSource(const std::string& name);

    /// Raises `NotImplementedError`.
    void Run(int behaviorID);

    const Ref<ActionRunner>& CurrentActionRunner() const { return m_CurrentActionRunner; }
    /// Inactive without a runner.
    PmrRunningState CurrentActionStatus() const;

    float EnableTime = 0.0f; ///< Unscaled time of the last `PlayAction`.
    std::string id;          ///< For the game's own use, like `CommandTag`.
    int CommandTag = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Ref<ActionRunner> m_CurrentActionRunner;
    ActionRunner::ActionRecycleMode m_ActionRecycleMode = ActionRunner::ActionRecycleMode::RecycleAction;
};

} // namespace Palomir::AI::BehaviorTree
