/*
 * Drives one ActionRunner from the component's callbacks: waking takes the runner and leaves
 * ticking off, PlayAction turns ticking on, and Update passes the frame's time to the runner. A
 * caller sets the root first, then the shared variables, then plays, because setting a root stops
 * the runner and stopping clears its variables.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionManager.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

#include <utility>

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ActionManager, Behaviour)
{
    PMR_FIELD(id);
    PMR_FIELD(CommandTag);
    PMR_FIELD(m_ActionRecycleMode);
}

void ActionManager::Awake()
{
    Initialize();
}

void ActionManager::Initialize()
{
    InitActionRunner();
    setEnabled(false);
}

void ActionManager::InitActionRunner()
{
    // The mode is read only here, so a change to the field does not reach a runner that was
    // already taken.
    m_CurrentActionRunner = ActionRunner::Alloc(GetComponent<IActionTarget>(), m_ActionRecycleMode);
}

Ref<ActionRunner> ActionManager::GetFreeActionRunner()
{
    if (m_CurrentActionRunner)
    {
        m_CurrentActionRunner->Stop();
    }
    else
    {
        InitActionRunner();
    }
    return m_CurrentActionRunner;
}

Ref<ActionRunner> ActionManager::SetRootAction(const std::string& name)
{
    Ref<ActionRunner> runner = GetFreeActionRunner();
    runner->SetRootAction(name);
    return runner;
}

void ActionManager::PlayAction(bool restart)
{
    const Ref<ActionRunner> runner = m_CurrentActionRunner;
    if (!runner)
    {
        return;
    }
    EnableTime = Time::unscaledTime();
    setEnabled(true);
    // An idle runner is not stopped, so variables set after SetRootAction survive into Play;
    // restarting a run in progress clears them.
    if (restart && runner->isUpdating)
    {
        runner->Stop();
    }
    runner->Play();
}

void ActionManager::StopAction()
{
    setEnabled(false);
    if (m_CurrentActionRunner)
    {
        m_CurrentActionRunner->Stop();
    }
}

void ActionManager::Update()
{
    m_CurrentActionRunner->OnUpdate(Time::time(), Time::deltaTime());
}

void ActionManager::OnDestroy()
{
    if (m_CurrentActionRunner)
    {
        // The member is emptied first, so a node hook that asks this manager for its status during
        // recycling gets Inactive.
        ActionRunner::Recycle(std::exchange(m_CurrentActionRunner, nullptr));
    }
}

void ActionManager::SetSharedVariable(int key, float x, float y, float z)
{
    SetSharedVariable(key, Value::From(Vector3{x, y, z}));
}

void ActionManager::SetSharedVariable(int key, Value value)
{
    m_CurrentActionRunner->SetSharedVariable(key, std::move(value));
}

Ref<ActionDataSource> ActionManager::GetActionDataSource(const std::string& name)
{
    return PmrBehaviorTree::actionGroupPool()->GetActionDataSource(name);
}

void ActionManager::Run(int behaviorID)
{
    throw NotImplementedError("An ActionManager cannot run a tree by number.");
}

PmrRunningState ActionManager::CurrentActionStatus() const
{
    // When a run ends by itself, Success or Failure stays readable until the runner is stopped or
    // played again.
    return m_CurrentActionRunner ? m_CurrentActionRunner->actionStatus() : PmrRunningState::Inactive;
}

} // namespace Palomir::AI::BehaviorTree
