/*
 * Carries a node through one run and back to the pool. `DOUpdate` is the tick: the first one
 * registers the node with its runner and starts it, and later ones update it until it stops
 * answering Running. Completion comes from the runner, through `OnActionComplete`. The runner is
 * held weakly and set by `DOAwake`, so ticking a node before that, or after a reset, raises. The
 * counters are plain statics shared by all nodes, without any locking.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionPool.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir::AI::BehaviorTree
{

NodeName& NodeName::operator=(const NodeName& other)
{
    // Goes through the text overload, so copying an empty name leaves no string allocated.
    if (this != &other)
    {
        *this = other.text();
    }
    return *this;
}

NodeName& NodeName::operator=(std::string text)
{
    if (text.empty())
    {
        m_Text.reset();
    }
    else if (m_Text)
    {
        *m_Text = std::move(text);
    }
    else
    {
        m_Text = std::make_unique<std::string>(std::move(text));
    }
    return *this;
}

const std::string& NodeName::text() const
{
    // The result is a reference, so a node without a name needs a lasting empty string to refer
    // to.
    return m_Text ? *m_Text : Immortal<const std::string, NodeName>();
}

PMR_REFLECT(BehaviorTreeAction, Object)
{
    PMR_FIELD(localId);
}

namespace
{

// Kept out of line, so that building the message adds no code to the tick that checks for the
// runner.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseNotAwake(const BehaviorTreeAction& node)
{
    throw InvalidOperationError(Format("{0} has no runner: a node must be awoken before it runs.", node.GetType()));
}

} // namespace

int BehaviorTreeAction::s_ActionCount = 0;
int BehaviorTreeAction::s_ActiveActionCount = 0;
int BehaviorTreeAction::s_GUID = 0;

BehaviorTreeAction::BehaviorTreeAction()
{
    // Counts up before use, so the first node gets 1. The destructor does not lower it, so an id
    // is not given out again when a node dies.
    guid = ++s_GUID;
    ++s_ActionCount;
}

BehaviorTreeAction::~BehaviorTreeAction()
{
    --s_ActionCount;
}

PmrRunningState BehaviorTreeAction::DOUpdate()
{
    // The runner is asked first, so even a finished node raises when it has none. While paused, a
    // node repeats its last answer: Inactive if it has not started yet. One that answered Success
    // returns Success again without a call to `OnUpdate`.
    if (ShouldSkipUpdate() || (m_HasActionStarted && m_ActionStatus != PmrRunningState::Running))
    {
        return m_ActionStatus;
    }
    if (!m_HasActionStarted)
    {
        m_HasActionStarted = true;
        OnActionStart(*this);
    }
    m_ActionStatus = OnUpdate();
    return m_ActionStatus;
}

// These two do nothing, and stand here rather than in the header: every node reaches them in each run, and so the
// tables of node classes made outside this library point at this one copy, beside the tick that calls them, instead of
// at a copy of their own wherever the class happens to be defined.
void BehaviorTreeAction::OnEnd()
{
}

void BehaviorTreeAction::OnStart()
{
}

void BehaviorTreeAction::DOStart()
{
    // Leaves `m_HasActionStarted` alone: after a start by hand, the next tick still registers the
    // node and calls `OnStart` once more.
    m_ActionStatus = PmrRunningState::Running;
    OnStart();
}

void BehaviorTreeAction::Restart()
{
    m_ActionStatus = PmrRunningState::Inactive;
    m_HasActionStarted = false;
}

bool BehaviorTreeAction::ShouldSkipUpdate() const
{
    const ActionRunner& runner = RequireRunner();
    return runner.isQuitting || runner.isPause;
}

Ref<SceneObject> BehaviorTreeAction::GetDefaultSceneObject(const Ref<SceneObject>& sceneObject) const
{
    return sceneObject ? sceneObject : m_TargetObject->sceneObject();
}

// The started flag stays as it was until `DOAwake` clears it for the next run.
void BehaviorTreeAction::OnResetSelf()
{
    m_ActionStatus = PmrRunningState::Inactive;
    m_TargetObject = nullptr;
    m_ActionRunner = nullptr;
}

void BehaviorTreeAction::OnReset()
{
    OnResetSelf();
}

void BehaviorTreeAction::RestoreDefaults()
{
    // Virtual, so a derived class drops its callbacks here too. `guid` and `typeId` are kept,
    // since they belong to the object and its pool.
    OnResetSelf();
    name.clear();
    localId = 0;
    m_CanRecycleByActionRunner = true;
    m_Recyclable = true;
}

void BehaviorTreeAction::OnRecycleSelf()
{
    ActionPool::Instance()->Free(this);
}

void BehaviorTreeAction::Recycle()
{
    // Checked first, so that a node which may not be recycled raises before it reaches the pool.
    CheckRecyclable();
    OnRecycleSelf();
}

void BehaviorTreeAction::ResetAndRecycle()
{
    OnResetSelf();
    OnRecycleSelf();
}

void BehaviorTreeAction::OnActionStart(BehaviorTreeAction& node)
{
    // Registered before `OnStart`, so the runner already knows the node if that hook raises.
    node.RequireRunner().AddExecuted(node);
    node.DOStart();
}

void BehaviorTreeAction::OnActionEnd(BehaviorTreeAction& node)
{
    node.OnEnd();
}

void BehaviorTreeAction::OnActionComplete(const ActionRunner& runner, const Ref<BehaviorTreeAction>& node)
{
    BehaviorTreeAction* const action = node.Get();
    if (action == nullptr)
    {
        return;
    }
    action->CompleteRun(runner.enableLog);
}

void BehaviorTreeAction::LogCompletion() const
{
    EngineLog::Info(Format("{0} {1} OnActionComplete", Time::time(), GetType().fullName()));
}

Ref<Object> BehaviorTreeAction::context() const
{
    return RequireRunner().context();
}

void BehaviorTreeAction::CheckRecyclable() const
{
    if (!recyclable())
    {
        RaiseNotImplemented("Recycle");
    }
}

void BehaviorTreeAction::RaiseNotImplemented(const char* operation) const
{
    throw NotImplementedError(Format("{0} does not implement {1}.", GetType(), operation));
}

ActionRunner& BehaviorTreeAction::RequireRunner() const
{
    // Empty before the first awake and after a reset. The reference returned does not keep the
    // runner alive.
    ActionRunner* const runner = m_ActionRunner.Get();
    if (runner == nullptr)
    {
        RaiseNotAwake(*this);
    }
    return *runner;
}

} // namespace Palomir::AI::BehaviorTree
