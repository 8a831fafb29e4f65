#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ActionCallbacks.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/SharedVariable.h"

namespace Palomir::AI::BehaviorTree
{

/// Succeeds at the first tick after its time has passed, which is never in the frame of its start.
class WaitAction : public TaskAction
{
public:
    void RestoreDefaults() override;
    void WriteActionData(RootActionData& data) const override;
    void ReadActionData(RootActionData& data) override;

    static constexpr float k_DefaultWaitTime = 1.0f;

protected:
    // Ahead of the settings, since every tick reads these two.
    float waitDuration = 0.0f;
    float startTime = 0.0f;

public:
    SharedFloat waitTime = k_DefaultWaitTime; ///< Seconds of game time.
    bool randomWait = false;                  ///< Draws the time from the range below at each start.
    float randomWaitMin = 0.0f;
    float randomWaitMax = 0.0f;

protected:
    void BindSharedVariables() override;
    void UnBindSharedVariables() override;
    void OnStart() override;
    PmrRunningState OnUpdate() override;

    bool HasWaited() const;
};

/// Asks its conditions once per wait, the first time after one whole wait, and succeeds when either holds.
class WaitUntilAction : public WaitAction
{
public:
    const ConditionFunc& onCondtionFunc() const { return m_OnCondtionFunc; }
    void setOnCondtionFunc(ConditionFunc condition) { m_OnCondtionFunc = std::move(condition); }

    const ContextConditionFunc& onContextCondtionFunc() const { return m_OnContextCondtionFunc; }
    void setOnContextCondtionFunc(ContextConditionFunc condition) { m_OnContextCondtionFunc = std::move(condition); }

    void OnResetSelf() override;

protected:
    PmrRunningState OnUpdate() override;

private:
    ConditionFunc m_OnCondtionFunc;
    ContextConditionFunc m_OnContextCondtionFunc;
};

/// Succeeds at its first tick in a later frame than that of its start. It cannot be stored in a tree file.
class WaitNextFrameAction : public TaskAction
{
protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override;

private:
    int m_StartFrameCount = 0;
};

} // namespace Palomir::AI::BehaviorTree
