/*
 * Forwards the calls on a handle to its manager together with the timer's id; without a manager,
 * pausing and stopping do nothing and the state is None.
 */
#include "Core/Runtime/Timers/PmrTimer.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrTimerUpdateStage, eUpdate, eLateUpdate);
PMR_REFLECT_ENUM(PmrTimerState, None, Running, Pause, Dead);

void PmrTimer::Pause(bool flag) const
{
    if (timerManager)
    {
        timerManager->PauseTimer(timerId, flag);
    }
}

void PmrTimer::Stop() const
{
    if (timerManager)
    {
        timerManager->StopTimer(timerId);
    }
}

PmrTimerState PmrTimer::GetState() const
{
    return timerManager ? timerManager->GetState(timerId) : PmrTimerState::None;
}

} // namespace Palomir
