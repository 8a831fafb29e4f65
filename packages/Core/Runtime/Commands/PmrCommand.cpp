/*
 * Carries a pooled command through its life: the first tick starts it, later ones run it, and
 * completion and recycling prepare it for another use. `m_Started` separates the first tick from
 * the rest and also shows whether the command was recycled during its own start.
 */
#include "Core/Runtime/Commands/PmrCommand.h"

#include "Core/Runtime/Commands/PmrCommandPool.h"

namespace Palomir
{

bool PmrCommandAbstract::IsTimeout(float deltaTime)
{
    if (timeout() < 0.0f)
    {
        return false;
    }
    m_TimeoutPass += deltaTime;
    // The comparison is strict: with a timeout of 0, a check with a delta of 0 does not time out.
    return m_TimeoutPass > timeout();
}

PmrRunningState PmrCommandAbstract::Execute(float time, float deltaTime)
{
    if (!std::exchange(m_Started, true))
    {
        OnStart();
        // OnStart may have had this command stopped, and so recycled.
        if (!immediateUpdateAfterStart || !m_Started)
        {
            return PmrRunningState::Running;
        }
    }
    const PmrRunningState state = OnExecute(time, deltaTime);
    // `OnExecute` still runs its full tick; just its answer is replaced.
    return alwaysReturnRunning() ? PmrRunningState::Running : state;
}

void PmrCommandAbstract::Complete(PmrRunningState state)
{
    OnComplete(state);
    // The action is taken out before it is called, so a nested `Complete` cannot call it twice.
    std::exchange(m_OnComplete, nullptr).InvokeIfSet(this, state);
}

void PmrCommandAbstract::Recycle()
{
    // The reset must precede the return to the pool, from where the command may be handed out
    // again.
    OnRecycle();
    m_OnComplete = nullptr;
    PmrCommandPool::Recycle(this);
}

void PmrCommandAbstract::OnRecycle()
{
    m_Started = false;
    m_TimeoutPass = 0.0f;
    m_RunningState = PmrRunningState::Inactive;
    setPriority(0);
    setTimeout(k_NoTimeout);
}

} // namespace Palomir
