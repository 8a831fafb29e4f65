#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/IActionTarget.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/SlimWeak.h"
#include "Base/Reflection/Described.h"
#include "Core/Runtime/Commands/PmrRunningState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir::AI::BehaviorTree
{

class ActionRunner;
class BehaviorTreeAction;
class RootActionData;

using ActionList = std::vector<Ref<BehaviorTreeAction>>;

/// Whether a node that gives this answer has completed.
constexpr bool IsSuccessOrFailure(PmrRunningState status)
{
    return status == PmrRunningState::Success || status == PmrRunningState::Failure;
}

/// The name of a tree, which only its root has: the many nodes without one keep only an empty pointer for it.
class NodeName
{
public:
    NodeName() = default;
    NodeName(const NodeName& other) { *this = other.text(); }
    NodeName(NodeName&& other) noexcept = default;
    NodeName& operator=(const NodeName& other);
    NodeName& operator=(NodeName&& other) noexcept = default;
    ~NodeName() = default;

    /// An empty text leaves no name.
    NodeName& operator=(std::string text);

    const std::string& text() const;
    operator const std::string&() const { return text(); }
    bool empty() const { return m_Text == nullptr; }
    void clear() { m_Text.reset(); }

    friend bool operator==(const NodeName& name, std::string_view text) { return name.text() == text; }

private:
    std::unique_ptr<std::string> m_Text;
};

/// What identifies a node and how it may be pooled: the fields of a node that no tick reads. `BehaviorTreeAction`
/// holds them as a virtual base, which lies at the end of every node class, so that the state a tick reads, its own
/// and that of the derived class, shares the first cache lines of the node.
class BehaviorTreeActionIdentity
{
public:
    NodeName name;            ///< On a root, the name of its tree; empty when it has none.
    std::int64_t localId = 0; ///< The node's id in its authored graph.
    int guid = 0;             ///< Identifies the object; pooling does not change it.
    int typeId = 0;           ///< The node pool's key; 0 for a node that the pool did not make.

private:
    friend class BehaviorTreeAction;

    bool m_CanRecycleByActionRunner = true;
    bool m_Recyclable = true;
};

/// A node of a behaviour tree. Its parent owns it, and an `ActionRunner` owns the root.
///
/// In one run a node is awoken, started by its first tick, updated for as long as it answers Running, and completed
/// with the run. Nodes are pooled: a reset drops the runner, the target and callbacks but keeps the settings, so
/// whoever takes a node from the `ActionPool` configures it again. What a hook raises fails the run.
class BehaviorTreeAction : public virtual Object, public virtual BehaviorTreeActionIdentity
{
    PMR_DESCRIBED;

public:
    BehaviorTreeAction();
    BehaviorTreeAction(const BehaviorTreeAction&) = delete;
    BehaviorTreeAction& operator=(const BehaviorTreeAction&) = delete;
    ~BehaviorTreeAction() override;

    /// False makes a runner only reset this root when it lets go of it.
    virtual bool canRecycleByActionRunner() const { return m_CanRecycleByActionRunner; }
    virtual void setCanRecycleByActionRunner(bool canRecycle) { m_CanRecycleByActionRunner = canRecycle; }

    /// False makes `Recycle` raise.
    virtual bool recyclable() const { return m_Recyclable; }
    virtual void setRecyclable(bool recyclable) { m_Recyclable = recyclable; }

    virtual PmrRunningState actionStatus() const { return m_ActionStatus; }
    bool isStarted() const { return m_HasActionStarted; }
    Ref<ActionRunner> currentActionRunner() const { return m_ActionRunner.Lock(); }

    /// Readies this node and all below it for a run.
    void DOAwake(const Ref<ActionRunner>& runner, const Ref<IActionTarget>& target);

    /// One tick: starts the node if need be, then updates it. A node that has stopped answering Running keeps its
    /// answer until it is restarted. Raises `InvalidOperationError` when the node has not been awoken.
    virtual PmrRunningState DOUpdate();

    /// Starts the node by hand, without the runner knowing of it.
    void DOStart();

    /// Makes the next tick start the node again.
    virtual void Restart();

    /// True while the runner is paused or quitting.
    bool ShouldSkipUpdate() const;

    /// The given object while it lives, otherwise the target's.
    Ref<SceneObject> GetDefaultSceneObject(const Ref<SceneObject>& sceneObject) const;

    /// Adds a child; a leaf ignores it.
    virtual void Append(const Ref<BehaviorTreeAction>& node) {}

    /// Called by the parent once the node has answered Success or Failure, and on a root when its run completes.
    virtual void OnEnd();

    /// A `TimeSequenceAction` opens and cuts its children's windows with the first and the last of these.
    virtual void OnTimelineStart() {}
    virtual void OnTimelineFrame(float time) {}
    virtual void OnTimelineEnd() {}

    /// Resets this node alone. A class that holds callbacks drops them here.
    virtual void OnResetSelf();
    /// Resets this node and all below it.
    virtual void OnReset();
    /// Gives a pooled node the settings of a new one.
    virtual void RestoreDefaults();

    /// Pools this node alone, as it is.
    void OnRecycleSelf();
    /// Pools this node and all below it. Raises `NotImplementedError` unless it is `recyclable`.
    virtual void Recycle();
    /// Resets and pools this node and all below it, `recyclable` or not.
    virtual void ResetAndRecycle();

    /// The node's settings in a tree file. The two must handle the same fields in the same order.
    virtual void WriteActionData(RootActionData& data) const {}
    virtual void ReadActionData(RootActionData& data) {}

    /// Further settings as text. The reader is not called for an empty one.
    virtual std::string WriteActionJsonData() const { return {}; }
    virtual void ReadActionJsonData(const std::string& json) {}

    static void OnActionStart(BehaviorTreeAction& node);
    static void OnActionEnd(BehaviorTreeAction& node);
    /// Tells a node that was started that its run is over. An empty reference is ignored.
    static void OnActionComplete(const ActionRunner& runner, const Ref<BehaviorTreeAction>& node);

    static int s_ActionCount;       ///< Node objects that exist, pooled ones included.
    static int s_ActiveActionCount; ///< For the game's own statistics.
    static int s_GUID;              ///< The last `guid` handed out.

    // The state that a tick reads comes first, so that it shares a cache line with the vtable pointer.

    int executeCount = 0;    ///< Starts since the last awake.
    bool isComplete = false; ///< The run in which the node started is over.

private:
    // The hooks below do nothing here, and a derived class overrides them as protected members. The first time a
    // node reaches one of these defaults it notes that its class does not override that hook, and its later calls
    // are skipped: most nodes override few hooks, and a run would otherwise spend most of its time calling empty
    // ones. The defaults are private, since an override that called one would be skipped in its turn.

    /// A class with shared fields hands them the runner here, and takes it back in the second.
    virtual void BindSharedVariables() { m_DefaultHooks |= k_BindHook; }
    virtual void UnBindSharedVariables() { m_DefaultHooks |= k_UnBindHook; }

    /// Once per run, before any node is ticked.
    virtual void OnAwake() { m_DefaultHooks |= k_AwakeHook; }
    /// The run is over. Reaches every node that was started, also one that was still running.
    virtual void OnActionRunnerComplete() { m_DefaultHooks |= k_RunnerCompleteHook; }

    static constexpr std::uint8_t k_BindHook = 1;
    static constexpr std::uint8_t k_UnBindHook = 2;
    static constexpr std::uint8_t k_AwakeHook = 4;
    static constexpr std::uint8_t k_RunnerCompleteHook = 8;

    /// Whether the class may override the hook: its default has not been reached yet.
    bool MayOverride(std::uint8_t hook) const { return (m_DefaultHooks & hook) == 0; }

protected:
    /// At the first tick of a run, before `OnUpdate`.
    virtual void OnStart();
    virtual PmrRunningState OnUpdate() = 0;

    /// The runner's context object.
    Ref<Object> context() const;

    /// Raises what `Recycle` raises for a node that is not `recyclable`.
    void CheckRecyclable() const;
    [[noreturn]] void RaiseNotImplemented(const char* operation) const;

    bool m_HasActionStarted = false;
    PmrRunningState m_ActionStatus = PmrRunningState::Inactive;

private:
    std::uint8_t m_DefaultHooks = 0; ///< The `k_...Hook` defaults that this node has reached; kept for its life.

protected:
    Weak<ActionRunner> m_ActionRunner;
    /// Read only at awake and by the few nodes that ask for their target, so it costs one pointer.
    SlimWeak<IActionTarget> m_TargetObject;

private:
    friend class ActionRunner;

    ActionRunner& RequireRunner() const;

    /// What `OnActionComplete` does to a node, for the runner's loop over its started nodes.
    void CompleteRun(bool log);
    [[gnu::cold, gnu::noinline]] void LogCompletion() const;
};

// Inline, since a parent calls it for each of its children in every run, and the runner the other for each node.

[[gnu::always_inline]] inline void BehaviorTreeAction::DOAwake(const Ref<ActionRunner>& runner,
                                                               const Ref<IActionTarget>& target)
{
    // A tree that is played again has both already, and comparing is cheaper than counting references.
    if (m_ActionRunner != runner || m_TargetObject != target)
    {
        m_ActionRunner = runner;
        m_TargetObject = target;
    }
    m_HasActionStarted = false;
    m_ActionStatus = PmrRunningState::Inactive;
    isComplete = false;
    executeCount = 0;
    if (MayOverride(k_BindHook))
    {
        BindSharedVariables();
    }
    if (MayOverride(k_AwakeHook))
    {
        OnAwake();
    }
}

inline void BehaviorTreeAction::CompleteRun(bool log)
{
    if (log)
    {
        LogCompletion();
    }
    isComplete = true;
    if (MayOverride(k_UnBindHook))
    {
        UnBindSharedVariables();
    }
    if (MayOverride(k_RunnerCompleteHook))
    {
        OnActionRunnerComplete();
    }
}

} // namespace Palomir::AI::BehaviorTree
