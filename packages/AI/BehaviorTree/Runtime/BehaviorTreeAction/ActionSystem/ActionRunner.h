#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"
#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/HashMap.h"
#include "Base/Reflection/Value.h"
#include "Core/Runtime/Pools/ObjectRecyclablePool.h"

#include <memory>
#include <string>

namespace Palomir::AI::BehaviorTree
{

class ActionDataSource;
class ActionManager;

/// Runs one behaviour tree. It owns the root and holds the state of the current run: its status, its shared variables,
/// its context and its completion callback. A host ticks it once per frame.
///
/// What a node raises inside a tick is logged and fails the run. A node or a callback may pause, stop, replay or
/// recycle its own runner; no further node runs in that tick.
class ActionRunner : public IRecyclableObject
{
public:
    /// What happens to a root when the runner lets go of it.
    enum class ActionRecycleMode
    {
        None = 0,
        RecycleAction = 1,     ///< Its nodes go back to the `ActionPool`.
        RecycleActionTree = 2, ///< It goes back whole to the global `ActionTreePool`, and so must have a name.
        ResetAction = 3,       ///< It is reset and stays with whoever else holds it.
    };

    /// A pooled runner with a fresh `guid` and the default recycle mode.
    static Ref<ActionRunner> Alloc();
    /// A pooled runner for an owner. Its `guid` stays what it was.
    static Ref<ActionRunner> Alloc(const Ref<IActionTarget>& owner,
                                   ActionRecycleMode recycleMode = ActionRecycleMode::RecycleAction);

    /// Hands the runner back to its pool, once.
    static void Recycle(const Ref<ActionRunner>& runner);
    void Recycle();
    /// Lets go of the tree and forgets the run, the owner and the context. The completion callback is not called.
    void OnRecycle() override;
    /// How often the runner has gone back to its pool. A host that finds it changed over a tick knows that the tree
    /// or its callback recycled the runner, which is then no longer the host's to recycle.
    std::uint32_t recycleCount() const { return m_RecycleCount; }

    /// Each of these completes a run in progress, lets go of the old tree and leaves the runner idle with the new one:
    /// a tree of the global tree pool, one that is newly built from a data source, or the given one.
    void SetRootAction(const std::string& name);
    Ref<BehaviorTreeAction> SetRootAction(Ref<ActionDataSource> actionDataSource);
    void SetRootAction(Ref<BehaviorTreeAction> root);

    /// The first half of `SetRootAction`, for tools that assemble a tree themselves. The arguments are ignored.
    void BeginSetRootAction(const std::string& name, bool recycleOldActionToPool = true);
    void BeginSetRuntimeRootAction();
    void EndSetRootAction() {}

    /// Completes a run in progress and lets go of the root as `rootActionRecycleMode` says.
    void RecycleRootAction();

    /// Awakes the tree and begins a run. Does nothing without a root or during a run.
    virtual void Play();
    /// Marks a run as in progress without awaking the tree; false when one is already.
    bool EnableAction_Impl();

    /// Ticks the tree and answers the run's status, or Inactive when there is no run. The tick that ends the run also
    /// completes it. A status other than Running, Success and Failure holds the run: it is answered without a tick.
    virtual PmrRunningState OnUpdate(float time, float deltaTime);

    void Pause(bool flag) { isPause = flag; }
    /// Ends the run with this status. Outside a tick it only holds the run, until that is stopped.
    void SetQuit(PmrRunningState state);
    /// Completes a run in progress, whose callback then receives Running, and leaves the runner idle.
    void Stop();
    /// Completes the run now, unless it is complete or was never ticked.
    virtual void OnActionRunnerComplete();

    /// A callback that is to be cleared is dropped before it is called, so it may set itself again.
    void SetOnComplete(Action<PmrRunningState> onComplete, bool isClearCompleteCallbackWhenFinish = true);
    /// The runner keeps the context alive until it is recycled or given another.
    void SetContext(Ref<Object> obj) { details().context = std::move(obj); }
    void SetOwner(const Ref<IActionTarget>& target) { m_TargetObject = target; }

    /// Variables last until the runner is stopped or given another tree.
    void SetSharedVariable(int key, Value value);

    /// The run's value, or else the tree file's default. When there is neither it answers false and gives the zero
    /// value. Raises `CastError` for a value of another type.
    template <class T>
    bool TryGetSharedVariable(int key, T& value) const
    {
        const Value* const found = FindSharedVariable(key);
        value = found != nullptr ? found->Get<T>() : T();
        return found != nullptr;
    }

    /// The same look-up, which also copies a default of the tree file into the run's variables.
    template <class T>
    T GetSharedVariable(int key)
    {
        const Value* const found = AdoptSharedVariable(key);
        return found != nullptr ? found->Get<T>() : T();
    }

    /// Forgets the run and its variables, without completing it.
    void ResetVariables();
    void ResetStates() { isPause = false; }
    void ResetCallbacks();
    void ResetContext();
    void OnDestroy();
    /// Stops the run and forgets the tree without recycling it.
    void CleanupForEditor();

    /// Shows the runner through the editor's hook, when one is installed.
    void OpenGraphView();
    /// Reserved for running a tree by number; it only makes sure that the `ActionSystemConfig` exists.
    void Run(int behaviorID);

    /// Counts a start of the node, and lists it for the completion of the run.
    void AddExecuted(BehaviorTreeAction& node)
    {
        if (++node.executeCount == 1)
        {
            m_ExecutedActions.emplace_back(&node);
        }
    }

    /// Whether the tick in progress must reach no further node, since the run was paused or ended during it.
    bool isTickCutShort() const { return isPause || m_Tick.hasRunEnded; }

    /// Empty for a tree that was built in code.
    const Ref<ActionDataSource>& actionSource() const;
    const Ref<BehaviorTreeAction>& rootAction() const { return m_RootAction; }
    const Ref<Object>& context() const;
    const HashMap<int, Value>& sharedVariables() const;
    PmrRunningState actionStatus() const { return m_CurrentTaskStatus; }
    /// The name of the data source, when there is one.
    const std::string& debugName() const;

    ActionRecycleMode rootActionRecycleMode = ActionRecycleMode::RecycleAction;
    bool isUpdating = false; ///< A run is in progress.
    bool isQuitting = false;
    bool isPause = false;
    bool enableLog = false;  ///< Logs each node's completion.
    float enableTime = 0.0f; ///< Unscaled time of the last `Play`.
    float time = 0.0f;       ///< As given to the last tick, like `deltaTime`.
    float deltaTime = 0.0f;
    std::uint32_t guid = 0;

protected:
    virtual void OnActionUpdateComplete();
    virtual PmrRunningState OnUpdate_Internal();

private:
    /// What the tick in progress has done to its own run.
    struct Tick
    {
        Ref<BehaviorTreeAction> root; ///< Empty between ticks.
        bool hasRunEnded = false;
        ActionRecycleMode rootRelease = ActionRecycleMode::None; ///< Put off until the root's methods have returned.
    };

    PmrRunningState SafeOnUpdate();
    void OnCompleteInternal();
    /// Ends the root and tells every node that this run started that the run is over.
    void CompleteExecuted(BehaviorTreeAction& root);
    void EndRun();
    void ReleaseRoot(const Ref<BehaviorTreeAction>& root, ActionRecycleMode mode);

    const Value* FindSharedVariable(int key) const;
    const Value* AdoptSharedVariable(int key);

    /// What most runners never use, made when it is first set, since there are many runners.
    struct Details
    {
        HashMap<int, Value> sharedVariables;
        Ref<ActionDataSource> actionSource; ///< Only for a tree that was built from data.
        Ref<Object> context;
        Weak<ActionManager> actionManager;
        Action<PmrRunningState> onComplete;
        bool resetOnCompleteAfterInvoke = false;
        std::string debugName;
    };

    Details& details();
    /// Forgets the data source, without making the details for it.
    void ForgetActionSource();

    static std::uint32_t s_GUID;
    /// The nodes that one run of a small tree starts.
    static constexpr std::size_t k_UsualExecutedCount = 6;

    // The state that a tick reads, next to the public flags above.
    PmrRunningState m_CurrentTaskStatus = PmrRunningState::Inactive;
    std::uint32_t m_RecycleCount = 0; ///< Here, where it fills the room behind the status.
    Tick m_Tick;
    Ref<BehaviorTreeAction> m_RootAction;
    ActionList m_ExecutedActions;
    SlimWeak<IActionTarget> m_TargetObject; ///< Read once a run, so it costs one pointer.
    std::unique_ptr<Details> m_Details;

public:
    NodeName name;         ///< Most runners have none, and keep only an empty pointer for it.
    ActionList allActions; ///< The nodes in pre-order, when the tree was built from data for this runner.
};

} // namespace Palomir::AI::BehaviorTree
