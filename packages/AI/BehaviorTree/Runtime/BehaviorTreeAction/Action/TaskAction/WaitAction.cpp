/*
 * Makes leaves wait by the game clock or by the frame counter. A start notes the moment and, for
 * timed waits, settles the length; the ticks then compare the clock with what was noted. The
 * conditional wait builds on the timed one and moves the start forward whenever its conditions
 * fail.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/WaitAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Random.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(WaitAction, TaskAction)
{
    PMR_FIELD(waitTime);
    PMR_FIELD(randomWait);
    PMR_FIELD(randomWaitMin);
    PMR_FIELD(randomWaitMax);
}

PMR_REFLECT(WaitUntilAction, WaitAction)
{
}

PMR_REFLECT(WaitNextFrameAction, TaskAction)
{
}

void WaitAction::OnStart()
{
    startTime = Time::time();
    // Settled once per start: a draw in `OnUpdate` would give a new random length at every tick. A
    // later change of `waitTime` does not affect a wait that has begun.
    waitDuration = randomWait ? Random::Range(randomWaitMin, randomWaitMax) : waitTime.sharedValue();
}

PmrRunningState WaitAction::OnUpdate()
{
    return HasWaited() ? PmrRunningState::Success : PmrRunningState::Running;
}

bool WaitAction::HasWaited() const
{
    // The comparison is strict: with a start at 10 and a wait of 1, time 11 is still too early and
    // 11.02 is enough.
    return startTime + waitDuration < Time::time();
}

void WaitAction::BindSharedVariables()
{
    waitTime.Bind(m_ActionRunner);
}

void WaitAction::UnBindSharedVariables()
{
    waitTime.Reset();
}

void WaitAction::RestoreDefaults()
{
    TaskAction::RestoreDefaults();
    waitTime = k_DefaultWaitTime;
    randomWait = false;
    randomWaitMin = 0.0f;
    randomWaitMax = 0.0f;
}

void WaitAction::WriteActionData(RootActionData& data) const
{
    data.Write(waitTime, randomWait, randomWaitMin, randomWaitMax);
}

void WaitAction::ReadActionData(RootActionData& data)
{
    data.Read(waitTime, randomWait, randomWaitMin, randomWaitMax);
}

PmrRunningState WaitUntilAction::OnUpdate()
{
    if (!HasWaited())
    {
        return PmrRunningState::Running;
    }
    // Either function may be unset, and with both unset the leaf never succeeds. The one with the
    // context is not called when the plain one has answered true.
    if ((m_OnCondtionFunc && m_OnCondtionFunc()) || (m_OnContextCondtionFunc && m_OnContextCondtionFunc(context())))
    {
        return PmrRunningState::Success;
    }
    // Begins another round of the same `waitDuration`, since `OnStart` does not run between rounds
    // and a random length is not drawn again.
    startTime = Time::time();
    return PmrRunningState::Running;
}

void WaitUntilAction::OnResetSelf()
{
    m_OnCondtionFunc = nullptr;
    m_OnContextCondtionFunc = nullptr;
    WaitAction::OnResetSelf();
}

void WaitNextFrameAction::OnStart()
{
    m_StartFrameCount = Time::frameCount();
}

PmrRunningState WaitNextFrameAction::OnUpdate()
{
    return Time::frameCount() == m_StartFrameCount ? PmrRunningState::Running : PmrRunningState::Success;
}

} // namespace Palomir::AI::BehaviorTree
