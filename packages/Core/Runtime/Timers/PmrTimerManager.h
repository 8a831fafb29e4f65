#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Timers/PmrTimer.h"
#include "Core/Runtime/Timers/PmrTimerEntry.h"

#include <vector>

namespace Palomir
{

/// A group of timers that are looked at together, only once per `timerInterval`. `PmrTimerManagerBehavoiur` owns and
/// drives the managers. A callback may start, stop and pause any timer, but must not run a pass.
class PmrTimerManager : public IPmrTimerManager
{
public:
    /// An interval of 0 means every frame.
    PmrTimerManager(int id, float interval);

    /// Fires `count` times, `duration` seconds of real time apart. Returns the timer's id.
    std::uint32_t StartTimer(float duration, Action<> callback, PmrTimerUpdateStage timerUpdateStage, int count);

    void StopTimer(std::uint32_t id) override { _StopTimer(id); }
    void PauseTimer(std::uint32_t id, bool flag) override { _PauseTimer(id, flag); }
    void StopAllTimers() override { _StopAllTimers(); }
    PmrTimerState GetState(std::uint32_t id) const override { return _GetState(id); }

    /// The ids of the timers that have firings left, paused ones included, oldest first.
    std::vector<std::uint32_t> _GetRunningID() const;

    /// Runs the `eUpdate` timers, if the interval has passed.
    void Update();
    /// Runs the `eLateUpdate` timers, if this frame's `Update` ran the others or the interval is 0.
    void LateUpdate();

    float timerInterval() const { return m_Interval; }
    float timerUpdateTime() const;
    float timerDeltaTime() const;

    const int timerManagerId;

private:
    struct EntryList
    {
        std::vector<Ref<PmrTimerEntry>> entries;
        float idleUntil = 0.0f; ///< Before this real time a pass would find nothing to do, and is skipped.
    };

    void _StartTimer(const Ref<PmrTimerEntry>& entry, PmrTimerUpdateStage stage);
    void _StopTimer(std::uint32_t id);
    void _PauseTimer(std::uint32_t id, bool flag);
    void _StopAllTimers();
    PmrTimerState _GetState(std::uint32_t id) const;

    /// Makes the next passes look at every timer.
    void WakeLists();
    void UpdateTimeList(EntryList& list);
    void RemoveEntry(EntryList& list, int index);

    EntryList UpdateTimerEntryList;
    EntryList LateUpdateTimerEntryList;
    HashMap<std::uint32_t, Ref<PmrTimerEntry>> m_ActiveTimerEntry;
    float m_Interval;
    float m_TimerPassed = 0.0f; ///< Unscaled seconds since the last pass.
    bool m_HasRunUpdatePass = false;
};

} // namespace Palomir
