/*
 * Runs a tree of states in which a machine has at most one current child, and passes ticks,
 * messages and queries down that chain. A change by name or by path leaves the old child before it
 * enters the new one. Entering pushes on the root's stack and leaving pops it, so a child has to
 * leave before its machine does. Several methods first take a reference to the machine itself,
 * because a hook they call may drop the last one held elsewhere.
 */
#include "AI/FSM/Runtime/States/PmrFSMMachine.h"

#include "AI/FSM/Runtime/Graph/PmrFSMStateGraph.h"
#include "Base/Collections/Lists.h"
#include "Base/ScopeExit.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

namespace
{

void ReportMissingState(std::string_view name)
{
    PmrDebug::LogError("PmrFiniteStateMachine unable to find state {0}", name);
}

} // namespace

std::string PmrFSMMachine::currentStateName() const
{
    return m_CurrentState ? m_CurrentState->stateName() : std::string();
}

std::uint8_t PmrFSMMachine::currentStateNo() const
{
    return m_CurrentState ? m_CurrentState->stateNo() : 0;
}

void PmrFSMMachine::AddState(const Ref<IPmrFSMState>& state)
{
    // Comes before the list is touched: a duplicate name raises here, and map and list stay in
    // step.
    m_States.Add(state->stateName(), state);
    m_Children.push_back(state);
}

void PmrFSMMachine::AddState(const std::string& stateName, const Ref<IPmrFSMState>& state,
                             const std::optional<std::string>& displayName)
{
    // Children get the root that is known at this moment; one set on this machine later does not
    // reach them.
    if (!root())
    {
        setRoot(this);
    }
    // Has to run before the child is added, since the map files it under the `stateName` that is
    // set here.
    state->Initialize(stateName, root(), this, displayName.value_or(stateName), contextObject());
    AddState(state);
}

void PmrFSMMachine::RegisterState(const Ref<IPmrFSMState>& state)
{
    m_AllStates.emplace_back(state);
}

void PmrFSMMachine::OnCreateFromNode(const Ref<PmrFSMNode>& node)
{
    updateInterval = node->updateInterval;
}

void PmrFSMMachine::OpenGraphEditor(const Ref<PmrFSMStateGraph>& graph)
{
    const Ref<PmrFSMMachineNode> entry = graph->entryMachine();
    setNodeInstanceID(entry->instanceId());
    entry->runtimeState = this;
    for (const Ref<GraphNode>& node : graph->nodes())
    {
        // The list holds weak links, so an entry whose state is gone is passed over.
        const auto builtFromIt = std::ranges::find_if(m_AllStates, [&](const Weak<IPmrFSMState>& state) {
            return state && state->nodeInstanceID() == node->instanceId();
        });
        if (const auto stateNode = node.As<PmrFSMNode>(); stateNode && builtFromIt != m_AllStates.end())
        {
            stateNode->runtimeState = *builtFromIt;
        }
    }
}

void PmrFSMMachine::Leave()
{
    const Ref<IPmrFSMState> held = this;
    // The child pops its stack entry first; the base `Leave` then pops this machine's own.
    LeaveCurrentState();
    PmrFSMStateInternal::Leave();
}

void PmrFSMMachine::Update(float time, float deltaTime)
{
    const Ref<IPmrFSMState> held = this;
    // While self update is off the second test is not reached, so no waiting time adds up. The
    // child below is ticked regardless of the interval.
    if (enableSelfUpdate() && !IsWaitingForNextTick(deltaTime, updateInterval))
    {
        OnUpdate(time, deltaTime);
    }
    // Read after `OnUpdate`, so a child which that hook has just entered gets its first tick in
    // this same pass.
    if (m_CurrentState)
    {
        m_CurrentState->Update(time, deltaTime);
    }
}

bool PmrFSMMachine::ChangeState(std::string_view name)
{
    const Ref<IPmrFSMState> held = this;
    if (m_Children.empty() || name.empty())
    {
        LeaveCurrentState();
        return true;
    }
    const Ref<IPmrFSMState> next = m_States.GetOrDefault(name);
    if (!next)
    {
        ReportMissingState(name);
        return false;
    }
    // Both self transition tests come before `CanEnter`, so an ignored change succeeds without
    // asking the child.
    if (next == m_CurrentState && next->selfTransitionMode() == SelfTransitionMode::Ignore)
    {
        return true;
    }
    if (next == m_CurrentState && next->selfTransitionMode() == SelfTransitionMode::Disallow)
    {
        throw NotSupportedError(Format("[FSM] State : {0} Self transition is NOT allow", name));
    }
    // Asked before anything is left, so a refusal keeps the current child running.
    if (!next->CanEnter())
    {
        return false;
    }
    LeaveCurrentState();
    // Set before `Enter`, because an entry hook may change the state again, and assigning
    // afterwards would overwrite its choice.
    m_CurrentState = next;
    next->Enter();
    return true;
}

bool PmrFSMMachine::ChangeState(std::span<const std::string> segments, int depth)
{
    if (m_Children.empty() || depth >= CountOf(segments))
    {
        return false;
    }
    const Ref<IPmrFSMState> held = this;
    const std::string& name = At(segments, depth);
    // With "World/Battle" while World is current, World is neither left nor entered again, and
    // only the step to Battle one level down remains. If Battle is current there too, nothing
    // changes and the answer is true.
    const bool isCurrent = m_CurrentState && m_CurrentState->stateName() == name;
    if (!isCurrent && !ChangeState(name))
    {
        return false;
    }
    if (depth == CountOf(segments) - 1)
    {
        return true;
    }
    const auto machine = m_CurrentState.As<IPmrFSMMachine>();
    // The segments up to `depth` are already active by now, and the error below does not undo
    // that.
    if (!machine || !machine->HasState(segments[depth + 1]))
    {
        throw InvalidOperationError("Unable to switch to state " + Join(",", segments));
    }
    return machine->ChangeState(segments, depth + 1);
}

bool PmrFSMMachine::ChangeStateFullPath(std::string_view path)
{
    return ChangeState(Split(path, '/'), 0);
}

bool PmrFSMMachine::ChangeParentState(std::string_view name)
{
    return ChangeStateOf(owner(), name);
}

bool PmrFSMMachine::ChangeRootState(std::string_view name)
{
    return ChangeStateOf(root(), name);
}

bool PmrFSMMachine::RemoveSelfState()
{
    // The link to the owner is weak, so it is locked before any leaving hook runs.
    const Ref<IPmrFSMMachine> parent = owner();
    LeaveCurrentState();
    return parent->ChangeState("");
}

void PmrFSMMachine::SendMessage(const IFSMMessage& message)
{
    const Ref<IPmrFSMState> held = this;
    if (!OnMessage(message) && m_CurrentState)
    {
        m_CurrentState->SendMessage(message);
    }
}

void PmrFSMMachine::HandlerMessage(const IFSMMessage& message)
{
    const Ref<IPmrFSMState> held = this;
    // The answer is dropped, so unlike in `SendMessage` a handled message still travels further
    // down.
    OnMessage(message);
    if (m_CurrentState)
    {
        m_CurrentState->HandlerMessage(message);
    }
}

bool PmrFSMMachine::CheckInState(std::uint8_t stateNo) const
{
    return this->stateNo() == stateNo || (m_CurrentState && m_CurrentState->CheckInState(stateNo));
}

void PmrFSMMachine::GetStateLink(std::vector<Ref<IPmrFSMState>>& link)
{
    link.emplace_back(this);
    if (m_CurrentState)
    {
        m_CurrentState->GetStateLink(link);
    }
}

void PmrFSMMachine::Push(const Ref<IPmrFSMState>& state)
{
    // With a root, its child World and World's child Battle entered in turn, the stack reads root,
    // World, Battle, and leaving removes them from the back.
    m_StateStack.emplace_back(state);
}

void PmrFSMMachine::Pop()
{
    if (m_StateStack.empty())
    {
        EngineLog::Error("状态 出栈 Pop m_StateStack.Count == 0");
        return;
    }
    m_StateStack.pop_back();
}

Ref<IPmrFSMState> PmrFSMMachine::Peek() const
{
    if (m_StateStack.empty())
    {
        throw InvalidOperationError("The state stack is empty.");
    }
    // The entry is weak, so the result is empty when that state no longer exists.
    return m_StateStack.back().Lock();
}

void PmrFSMMachine::LeaveCurrentState()
{
    if (m_IsLeavingChild)
    {
        // The child is still current, so it would be left again, and again, until the call stack ran out.
        throw InvalidOperationError(
            Format("[FSM] State : {0} is being left and cannot be changed", currentStateName()));
    }
    if (m_CurrentState)
    {
        m_IsLeavingChild = true;
        // Clears the flag even when `Leave` throws; otherwise later changes would be refused for
        // good.
        const ScopeExit done([&] { m_IsLeavingChild = false; });
        m_CurrentState->Leave();
        // Emptied only after `Leave`, so the child's leaving hook still finds it as the current
        // state.
        m_CurrentState = nullptr;
    }
}

bool PmrFSMMachine::ChangeStateOf(const Ref<IPmrFSMMachine>& relative, std::string_view name)
{
    // An unknown name is turned down before anything is left. A refusal by `CanEnter` comes later,
    // when this machine's child is already gone.
    if (!relative->HasState(name))
    {
        ReportMissingState(name);
        return false;
    }
    LeaveCurrentState();
    return relative->ChangeState(name);
}

} // namespace Palomir
