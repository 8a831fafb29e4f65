/*
 * Drives one state machine from the engine's callbacks: `Start` builds it from the graph if none
 * was assigned, hands it the context and enters it, and `Update` then ticks it with game time. The
 * queries and editor calls work on that same machine.
 */
#include "AI/FSM/Runtime/Players/PmrAppStateMachineBehaviour.h"

#include "AI/FSM/Runtime/Graph/PmrFSMStateGraph.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PMR_REFLECT(PmrAppStateMachineBehaviour, Behaviour, IPmrFSMMachinePlayer)
{
    PMR_FIELD(m_FSMGraph);
    PMR_FIELD(m_Context);
    PMR_FIELD(m_AutoStart);
}

PmrRunningState PmrAppStateMachineBehaviour::runningState() const
{
    return stateMachine ? stateMachine->runningState() : PmrRunningState::Inactive;
}

bool PmrAppStateMachineBehaviour::ChangeState(std::span<const std::string> segments, int depth)
{
    return stateMachine->ChangeState(segments, depth);
}

void PmrAppStateMachineBehaviour::OpenGraphEditor()
{
    if (stateMachine)
    {
        stateMachine->OpenGraphEditor(m_FSMGraph);
    }
    NodeGraph::openInEditor().InvokeIfSet(m_FSMGraph);
}

void PmrAppStateMachineBehaviour::OpenReadOnlyGraph()
{
    if (const FSMUtils::ViewOpener& open = FSMUtils::openReadOnlyView())
    {
        open(this, stateMachine->displayName());
    }
}

void PmrAppStateMachineBehaviour::Start()
{
    // Without auto start nothing is built or entered here, yet `Update` still ticks a machine that
    // was assigned.
    if (!m_AutoStart)
    {
        return;
    }
    // An assigned machine skips this block, so it keeps the context it came with.
    if (!stateMachine && m_FSMGraph)
    {
        stateMachine = m_FSMGraph->entryMachine()->Build(nullptr, nullptr).Cast<IPmrFSMMachine>();
        // Must come before `Enter`, because a `PmrFSMState` copies its owner's context when it is
        // entered.
        stateMachine->setContextObject(m_Context);
    }
    if (stateMachine)
    {
        stateMachine->Enter();
    }
}

void PmrAppStateMachineBehaviour::Update()
{
    if (stateMachine)
    {
        stateMachine->Update(Time::time(), Time::deltaTime());
    }
}

} // namespace Palomir
