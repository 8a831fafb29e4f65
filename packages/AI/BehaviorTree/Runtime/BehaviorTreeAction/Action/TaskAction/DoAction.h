#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ActionCallbacks.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"

namespace Palomir::AI::BehaviorTree
{

// The leaves that call the game. A reset drops their callback, and all but `DoAction` raise `NullReferenceError` when
// they are ticked without one.

/// Calls its callback, if it has one, and succeeds.
class DoAction : public TaskAction
{
public:
    const Action<>& onAction() const { return m_Action; }
    void setOnAction(Action<> action) { m_Action = std::move(action); }

    void OnResetSelf() override;

protected:
    PmrRunningState OnUpdate() override;

private:
    Action<> m_Action;
};

/// Succeeds when its function answers true, and fails otherwise.
class DoFunctionAction : public TaskAction
{
public:
    const ConditionFunc& onFunction() const { return m_OnFunction; }
    void setOnFunction(ConditionFunc function) { m_OnFunction = std::move(function); }

    void OnResetSelf() override;

protected:
    PmrRunningState OnUpdate() override;

private:
    ConditionFunc m_OnFunction;
};

/// Answers what its function answers, and calls it at every tick for as long as that is Running.
class DoUpdateAction : public TaskAction
{
public:
    const StatusFunc& onUpdate() const { return m_OnUpdate; }
    void setOnUpdate(StatusFunc function) { m_OnUpdate = std::move(function); }

    void OnResetSelf() override;

protected:
    PmrRunningState OnUpdate() override;

private:
    StatusFunc m_OnUpdate;
};

/// Calls its callback with the runner's context, and succeeds.
class ContextDoAction : public TaskAction
{
public:
    void OnResetSelf() override;

    ContextCallback onAction;

protected:
    PmrRunningState OnUpdate() override;
};

/// A `DoFunctionAction` whose function takes the runner's context.
class ContextDoFunctionAction : public TaskAction
{
public:
    void OnResetSelf() override;

    ContextConditionFunc onFunction;

protected:
    PmrRunningState OnUpdate() override;
};

/// A `DoUpdateAction` whose function takes the runner's context.
class ContextDoUpdateAction : public TaskAction
{
public:
    const ContextStatusFunc& onUpdate() const { return m_OnUpdate; }
    void setOnUpdate(ContextStatusFunc function) { m_OnUpdate = std::move(function); }

    void OnResetSelf() override;

protected:
    PmrRunningState OnUpdate() override;

private:
    ContextStatusFunc m_OnUpdate;
};

} // namespace Palomir::AI::BehaviorTree
