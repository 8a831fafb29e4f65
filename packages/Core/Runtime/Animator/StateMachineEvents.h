#pragma once

#include "Base/Callbacks/Delegate.h"

#include <utility>

namespace Palomir
{

/// A component on an animated object that is told by `StateMachineEventDispatcher`s of the states its animator passes.
class IStateMachineEventReceiver : public virtual Object
{
public:
    virtual void OnStateEnter(int stateHash, int arg) = 0;
    virtual void OnStateExit(int stateHash, int arg) = 0;
};

/// Where a receiver passes state events on to. Any of the callbacks may be empty.
class IStateMachineEventAction : public virtual Object
{
public:
    /// Receives the state's hash and its authored argument.
    using StateAction = Action<int, int>;

    virtual StateAction OnStateEnterAction() const = 0;
    virtual void setOnStateEnterAction(StateAction action) = 0;

    virtual StateAction OnStateExitAction() const = 0;
    virtual void setOnStateExitAction(StateAction action) = 0;

    /// Installed by the owner, so that it can be asked to subscribe again.
    virtual Action<> RefreshStateMachineEventAction() const = 0;
    virtual void setRefreshStateMachineEventAction(Action<> action) = 0;
};

/// Simply keeps the three callbacks.
class StateMachineEventAction : public IStateMachineEventAction
{
public:
    StateAction OnStateEnterAction() const override { return m_OnStateEnter; }
    void setOnStateEnterAction(StateAction action) override { m_OnStateEnter = std::move(action); }

    StateAction OnStateExitAction() const override { return m_OnStateExit; }
    void setOnStateExitAction(StateAction action) override { m_OnStateExit = std::move(action); }

    Action<> RefreshStateMachineEventAction() const override { return m_Refresh; }
    void setRefreshStateMachineEventAction(Action<> action) override { m_Refresh = std::move(action); }

private:
    StateAction m_OnStateEnter;
    StateAction m_OnStateExit;
    Action<> m_Refresh;
};

} // namespace Palomir
