#pragma once

#include "AI/FSM/Runtime/States/PmrFSMMachine.h"
#include "AI/FSM/Runtime/States/PmrFSMState.h"
#include "Base/Callbacks/Delegate.h"

namespace Palomir
{

/// What the probes did, in order: "!" first entry, "+" entry, "-" exit, "~" update or "?" message, then the name.
inline std::string s_Trace;

inline std::string TakeTrace()
{
    return std::exchange(s_Trace, {});
}

/// A state or a machine that writes its hooks to the trace.
template <class Base>
struct Probe : Base
{
    bool CanEnter() override { return canEnter; }
    void OnInitialize() override { isInitialized = true; }
    void OnFirstEnter() override { Note("!", onFirstEnter); }
    void OnEnter() override { Note("+", onEnter); }
    void OnLeave() override { Note("-", onLeave); }

    bool OnUpdate(float, float) override
    {
        Note("~");
        return true;
    }

    bool OnMessage(const IFSMMessage& message) override
    {
        Note("?");
        return message.eventId() == this->stateNo();
    }

    void Note(const char* what, const Action<>& then = nullptr)
    {
        s_Trace += what + this->stateName();
        then.InvokeIfSet();
    }

    bool canEnter = true;
    bool isInitialized = false;
    Action<> onFirstEnter;
    Action<> onEnter;
    Action<> onLeave;
};

using ProbeMachine = Probe<PmrFSMMachine>;

template <class Context = Object>
struct ProbeState : Probe<PmrFSMState<Context>>
{
    bool RemoveSelfState() override { return this->ChangeParentState(""); }
};

} // namespace Palomir
