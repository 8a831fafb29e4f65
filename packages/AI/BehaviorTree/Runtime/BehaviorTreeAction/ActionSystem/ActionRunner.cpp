#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/InternalAction/BreakPointException.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionSystemConfig.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/NodeGraphUtils.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT_ENUM(ActionRunner::ActionRecycleMode, None, RecycleAction, RecycleActionTree, ResetAction);

namespace
{

/// The root's answer. A break point counts as Running; any other error is logged and gives no answer.
std::optional<PmrRunningState> UpdateGuarded(BehaviorTreeAction& root)
{
    try
    {
        return root.DOUpdate();
    }
    catch (const BreakPointException&)
    {
        return PmrRunningState::Running;
    }
    catch (...)
    {
        EngineLog::CurrentException();
        return std::nullopt;
    }
}

} // namespace

std::uint32_t ActionRunner::s_GUID = 0;

Ref<ActionRunner> ActionRunner::Alloc()
{
    Ref<ActionRunner> runner = Alloc(nullptr);
    runner->guid = ++s_GUID;
    return runner;
}

Ref<ActionRunner> ActionRunner::Alloc(const Ref<IActionTarget>& owner, ActionRecycleMode recycleMode)
{
    Ref<ActionRunner> runner = ObjectRecyclablePool<ActionRunner>::Get();
    runner->m_TargetObject = owner;
    runner->rootActionRecycleMode = recycleMode;
    return runner;
}

void ActionRunner::Recycle(const Ref<ActionRunner>& runner)
{
    ObjectRecyclablePool<ActionRunner>::Recycle(runner);
}

void ActionRunner::Recycle()
{
    Recycle(this);
}

void ActionRunner::OnRecycle()
{
    ++m_RecycleCount;
    ResetStates();
    ResetCallbacks();
    RecycleRootAction();
    ResetContext();
    ResetVariables();
}

void ActionRunner::SetRootAction(const std::string& name)
{
    // Loaded first, so that a name which cannot be loaded leaves the runner as it was.
    const Ref<ActionTreePool> pool = PmrBehaviorTree::actionGroupPool();
    const Ref<ActionDataSource> source = pool->GetActionDataSource(name);
    BeginSetRuntimeRootAction();
    m_RootAction = pool->Get(source, allActions);
    details().actionSource = source;
}

Ref<BehaviorTreeAction> ActionRunner::SetRootAction(Ref<ActionDataSource> actionDataSource)
{
    BeginSetRuntimeRootAction();
    m_RootAction = actionDataSource->Create(allActions);
    details().actionSource = std::move(actionDataSource);
    return m_RootAction;
}

void ActionRunner::SetRootAction(Ref<BehaviorTreeAction> root)
{
    // Given the tree it has, the runner only resets it: pooled, its nodes would be handed out while it runs them.
    const ActionRecycleMode mode = rootActionRecycleMode;
    if (root && root == m_RootAction && mode != ActionRecycleMode::None)
    {
        rootActionRecycleMode = ActionRecycleMode::ResetAction;
    }
    BeginSetRuntimeRootAction();
    rootActionRecycleMode = mode;
    m_RootAction = std::move(root);
}

void ActionRunner::BeginSetRootAction(const std::string& name, bool recycleOldActionToPool)
{
    BeginSetRuntimeRootAction();
}

void ActionRunner::BeginSetRuntimeRootAction()
{
    Stop();
    RecycleRootAction();
}

void ActionRunner::RecycleRootAction()
{
    if (isUpdating)
    {
        OnActionRunnerComplete();
    }
    if (const Ref<BehaviorTreeAction> root = std::exchange(m_RootAction, nullptr))
    {
        EndRun();
        allActions.clear();
        ForgetActionSource();
        ReleaseRoot(root, rootActionRecycleMode);
    }
}

void ActionRunner::ReleaseRoot(const Ref<BehaviorTreeAction>& root, ActionRecycleMode mode)
{
    if (mode == ActionRecycleMode::None)
    {
        return;
    }
    if (mode == ActionRecycleMode::ResetAction || !root->canRecycleByActionRunner())
    {
        root->OnReset();
    }
    else if (root == m_Tick.root)
    {
        // Pooled now, its nodes could become another tree while their methods are still on the stack.
        root->OnReset();
        m_Tick.rootRelease = mode;
    }
    else if (mode == ActionRecycleMode::RecycleAction)
    {
        root->ResetAndRecycle();
    }
    else if (mode == ActionRecycleMode::RecycleActionTree)
    {
        PmrBehaviorTree::actionGroupPool()->Free(root);
    }
}

void ActionRunner::Play()
{
    const Ref<BehaviorTreeAction> root = m_RootAction;
    if (root && EnableAction_Impl())
    {
        if (m_ExecutedActions.capacity() == 0)
        {
            // Made with the first run, at once at the size of a small tree, where doubling from one would take four
            // allocations.
            m_ExecutedActions.reserve(k_UsualExecutedCount);
        }
        isQuitting = false;
        enableTime = Time::unscaledTime();
        root->DOAwake(this, m_TargetObject.Lock());
    }
}

bool ActionRunner::EnableAction_Impl()
{
    if (isUpdating)
    {
        return false;
    }
    isPause = false;
    isUpdating = true;
    m_CurrentTaskStatus = PmrRunningState::Running;
    return true;
}

PmrRunningState ActionRunner::OnUpdate(float time, float deltaTime)
{
    if (!isUpdating)
    {
        return PmrRunningState::Inactive;
    }
    const Ref<ActionRunner> self = this; // A node or the callback may drop the host's reference.
    this->time = time;
    this->deltaTime = deltaTime;
    return OnUpdate_Internal();
}

PmrRunningState ActionRunner::OnUpdate_Internal()
{
    if (m_CurrentTaskStatus != PmrRunningState::Running || m_Tick.root)
    {
        return m_CurrentTaskStatus;
    }
    const PmrRunningState status = SafeOnUpdate();
    if (isUpdating && IsSuccessOrFailure(m_CurrentTaskStatus))
    {
        OnActionUpdateComplete();
    }
    // A node or the callback may have begun the next run, which the host must go on ticking.
    return isUpdating ? m_CurrentTaskStatus : status;
}

PmrRunningState ActionRunner::SafeOnUpdate()
{
    m_Tick.root = m_RootAction;
    const std::optional<PmrRunningState> answer = UpdateGuarded(*m_Tick.root);
    const PmrRunningState status = answer.value_or(PmrRunningState::Failure);
    const Tick tick = std::exchange(m_Tick, {});
    if (tick.hasRunEnded)
    {
        // A root that was let go of during the tick and then given back is in use again, and was reset already.
        if (tick.root != m_RootAction)
        {
            ReleaseRoot(tick.root, tick.rootRelease);
        }
        return status;
    }
    if (!isQuitting && (!isPause || !answer))
    {
        m_CurrentTaskStatus = status;
    }
    return m_CurrentTaskStatus;
}

void ActionRunner::SetQuit(PmrRunningState state)
{
    m_CurrentTaskStatus = state;
    isQuitting = true;
}

void ActionRunner::Stop()
{
    if (isUpdating || m_CurrentTaskStatus == PmrRunningState::Running)
    {
        OnActionRunnerComplete();
    }
    ResetVariables();
}

void ActionRunner::OnActionUpdateComplete()
{
    OnCompleteInternal();
}

void ActionRunner::OnActionRunnerComplete()
{
    if (m_RootAction && m_RootAction->currentActionRunner() && !m_RootAction->isComplete)
    {
        OnCompleteInternal();
    }
}

void ActionRunner::OnCompleteInternal()
{
    const Ref<BehaviorTreeAction> root = m_RootAction;
    if (!root || !root->isStarted())
    {
        return;
    }
    const Ref<ActionRunner> self = this;
    const PmrRunningState status = m_CurrentTaskStatus;
    EndRun();
    CompleteExecuted(*root);

    if (!m_Details)
    {
        return;
    }
    const Action<PmrRunningState> onComplete = m_Details->onComplete;
    if (m_Details->resetOnCompleteAfterInvoke)
    {
        ResetCallbacks();
    }
    onComplete.InvokeIfSet(status);
}

void ActionRunner::CompleteExecuted(BehaviorTreeAction& root)
{
    // Only this run's entries go, also when a hook raises: a hook may play the tree again, and the next run lists its
    // own nodes after them.
    const std::size_t count = m_ExecutedActions.size();
    const ScopeExit forget([this, count] {
        const auto end =
            m_ExecutedActions.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_ExecutedActions.size()));
        m_ExecutedActions.erase(m_ExecutedActions.begin(), end);
    });
    root.OnEnd();
    // Once a hook has played the tree again, the nodes that are left belong to that run.
    for (std::size_t index = 0; index < count && index < m_ExecutedActions.size() && !isUpdating; ++index)
    {
        // Held here, since a node's hook may empty the list.
        const Ref<BehaviorTreeAction> node = std::move(m_ExecutedActions[index]);
        if (BehaviorTreeAction* const action = node.Get())
        {
            action->CompleteRun(enableLog);
        }
    }
}

void ActionRunner::EndRun()
{
    isUpdating = false;
    m_Tick.hasRunEnded = m_Tick.root != nullptr;
}

ActionRunner::Details& ActionRunner::details()
{
    if (!m_Details)
    {
        m_Details = std::make_unique<Details>();
    }
    return *m_Details;
}

const Ref<Object>& ActionRunner::context() const
{
    return m_Details ? m_Details->context : Immortal<const Ref<Object>, ActionRunner>();
}

const HashMap<int, Value>& ActionRunner::sharedVariables() const
{
    return m_Details ? m_Details->sharedVariables : Immortal<const HashMap<int, Value>, ActionRunner>();
}

void ActionRunner::SetOnComplete(Action<PmrRunningState> onComplete, bool isClearCompleteCallbackWhenFinish)
{
    if (!onComplete && !isClearCompleteCallbackWhenFinish && !m_Details)
    {
        return; // Nothing to clear.
    }
    details().onComplete = std::move(onComplete);
    details().resetOnCompleteAfterInvoke = isClearCompleteCallbackWhenFinish;
}

void ActionRunner::SetSharedVariable(int key, Value value)
{
    details().sharedVariables.Set(key, std::move(value));
}

const Value* ActionRunner::FindSharedVariable(int key) const
{
    const Value* const value = m_Details ? m_Details->sharedVariables.Find(key) : nullptr;
    return value == nullptr && actionSource() ? actionSource()->FindSharedVariable(key) : value;
}

const Value* ActionRunner::AdoptSharedVariable(int key)
{
    const Value* const value = FindSharedVariable(key);
    if (value != nullptr && !sharedVariables().Contains(key))
    {
        // Copied before the table is made, since the value may lie in the tree's own table.
        Value adopted = *value;
        details().sharedVariables.Add(key, std::move(adopted));
        return m_Details->sharedVariables.Find(key);
    }
    return value;
}

void ActionRunner::ResetVariables()
{
    EndRun();
    isQuitting = false;
    m_CurrentTaskStatus = PmrRunningState::Inactive;
    if (m_Details)
    {
        m_Details->sharedVariables.clear();
    }
    m_ExecutedActions.clear();
}

void ActionRunner::ResetCallbacks()
{
    SetOnComplete(nullptr, false);
}

void ActionRunner::ResetContext()
{
    if (m_Details)
    {
        m_Details->context = nullptr;
        m_Details->actionManager = nullptr;
    }
    m_TargetObject = nullptr;
}

void ActionRunner::OnDestroy()
{
    if (m_Details)
    {
        m_Details->sharedVariables.clear();
    }
    RecycleRootAction();
}

void ActionRunner::CleanupForEditor()
{
    Stop();
    m_RootAction = nullptr;
    ForgetActionSource();
}

void ActionRunner::OpenGraphView()
{
    NodeGraphUtils::showTree().InvokeIfSet(this, debugName());
}

void ActionRunner::Run(int behaviorID)
{
    ActionSystemConfig::Instance();
}

const std::string& ActionRunner::debugName() const
{
    return actionSource() ? actionSource()->name
           : m_Details    ? m_Details->debugName
                          : Immortal<const std::string, ActionRunner>();
}

const Ref<ActionDataSource>& ActionRunner::actionSource() const
{
    return m_Details ? m_Details->actionSource : Immortal<const Ref<ActionDataSource>, ActionRunner>();
}

void ActionRunner::ForgetActionSource()
{
    if (m_Details)
    {
        m_Details->actionSource = nullptr;
    }
}

} // namespace Palomir::AI::BehaviorTree
