#pragma once

#include "Base/Objects/Ref.h"

#include <cstdint>

namespace Palomir
{

/// The pass in which a timer fires.
enum class PmrTimerUpdateStage
{
    eUpdate = 0,
    eLateUpdate = 1,
};

enum class PmrTimerState
{
    None = 0, ///< Never started, or removed.
    Running = 1,
    Pause = 2,
    Dead = 3, ///< Will not fire again, and goes with the next pass in which it is not paused.
};

/// Controls timers by id. An id that it does not hold is ignored.
class IPmrTimerManager : public virtual Object
{
public:
    virtual void StopTimer(std::uint32_t id) = 0;
    virtual void PauseTimer(std::uint32_t id, bool flag) = 0;
    virtual void StopAllTimers() = 0;
    virtual PmrTimerState GetState(std::uint32_t id) const = 0;
};

/// The handle of a timer. Ids are never reused, so it is safe to keep after the timer has ended; a default handle acts
/// like that of an ended timer. Dropping it does not stop the timer.
struct PmrTimer
{
    /// The due time does not move: a timer that is overdue when it is resumed fires at the next pass.
    void Pause(bool flag) const;
    void Stop() const;
    PmrTimerState GetState() const;

    std::uint32_t timerId = 0;
    Ref<IPmrTimerManager> timerManager;
};

} // namespace Palomir
