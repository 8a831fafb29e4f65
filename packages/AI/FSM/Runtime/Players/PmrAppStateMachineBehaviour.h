#pragma once

#include "AI/FSM/Runtime/Players/IPmrFSMMachinePlayer.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"

namespace Palomir
{

/// Owns the application's state machine and ticks it every frame. With `m_AutoStart` it builds the machine from its
/// graph and enters it at `Start`; it never leaves it. The operations that forward to the machine raise
/// `NullReferenceError` while there is none.
class PmrAppStateMachineBehaviour : public SingletonBehaviour<PmrAppStateMachineBehaviour>, public IPmrFSMMachinePlayer
{
    PMR_DESCRIBED;

public:
    Ref<IPmrFSMMachine> root() const override { return stateMachine; }
    std::string debugName() const override { return name(); }
    /// `Inactive` while there is no machine.
    PmrRunningState runningState() const override;
    bool HasGraph() const { return m_FSMGraph != nullptr; }
    bool HasStateMachine() const { return stateMachine != nullptr; }

    bool ChangeState(std::string_view stateName) { return stateMachine->ChangeState(stateName); }
    bool ChangeState(std::span<const std::string> segments, int depth);
    bool ChangeStateFullPath(std::string_view path) { return stateMachine->ChangeStateFullPath(path); }
    std::string GetCurrentStateName() const { return stateMachine->currentStateName(); }
    void SendFSMMessage(const IFSMMessage& message) { stateMachine->SendMessage(message); }

    /// For editor tools: opens the graph, linked to the live machine if there is one.
    void OpenGraphEditor();
    /// For editor tools: calls `FSMUtils::openReadOnlyView`, if that is installed.
    void OpenReadOnlyGraph();

    /// One that is set before `Start` is used in place of the graph's.
    Ref<IPmrFSMMachine> stateMachine;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<PmrFSMStateGraph> m_FSMGraph;
    Ref<Object> m_Context; ///< Given to the root machine only; a nested machine sets its own.
    bool m_AutoStart = false;
};

} // namespace Palomir
