/*
 * Holds each timer twice, in the list of its pass and in a map by id. Stopping and pausing only
 * change the entry and wake the lists; the walk over a list fires what is due, removes what is
 * dead and returns it to the pool. Update decides whether a pass is due and LateUpdate follows
 * that decision, so Update has to run first in a frame.
 */
#include "Core/Runtime/Timers/PmrTimerManager.h"

#include "Base/Collections/Lists.h"
#include "Engine/Frame/Time.h"

#include <algorithm>
#include <limits>

namespace Palomir
{

PmrTimerManager::PmrTimerManager(int id, float interval) : timerManagerId(id), m_Interval(interval)
{
    constexpr std::size_t k_InitialCapacity = 16;
    UpdateTimerEntryList.entries.reserve(k_InitialCapacity);
    LateUpdateTimerEntryList.entries.reserve(k_InitialCapacity);
    m_ActiveTimerEntry.reserve(k_InitialCapacity);
}

std::uint32_t PmrTimerManager::StartTimer(float duration, Action<> callback, PmrTimerUpdateStage timerUpdateStage,
                                          int count)
{
    // A count of 0 or less makes an entry that is dead from the start: the next pass removes it
    // without firing.
    const auto entry = PmrTimerEntry::Create(duration, std::move(callback), count);
    _StartTimer(entry, timerUpdateStage);
    return entry->timerId();
}

void PmrTimerManager::_StartTimer(const Ref<PmrTimerEntry>& entry, PmrTimerUpdateStage stage)
{
    m_ActiveTimerEntry.Add(entry->timerId(), entry);
    (stage == PmrTimerUpdateStage::eLateUpdate ? LateUpdateTimerEntryList : UpdateTimerEntryList)
        .entries.push_back(entry);
    WakeLists();
}

void PmrTimerManager::_StopTimer(std::uint32_t id)
{
    if (const auto entry = m_ActiveTimerEntry.GetOrDefault(id))
    {
        // Marked and not removed, because a callback may call this while its list is being walked.
        entry->MarkDead();
        WakeLists();
    }
}

void PmrTimerManager::_PauseTimer(std::uint32_t id, bool flag)
{
    if (const auto entry = m_ActiveTimerEntry.GetOrDefault(id))
    {
        // A paused entry has no say in how long its list sleeps, so resuming one has to wake the
        // lists.
        entry->setPaused(flag);
        WakeLists();
    }
}

void PmrTimerManager::_StopAllTimers()
{
    for (const auto& [id, entry] : m_ActiveTimerEntry)
    {
        entry->MarkDead();
    }
    WakeLists();
}

PmrTimerState PmrTimerManager::_GetState(std::uint32_t id) const
{
    const auto entry = m_ActiveTimerEntry.GetOrDefault(id);
    if (!entry)
    {
        return PmrTimerState::None;
    }
    if (entry->IsDead())
    {
        return PmrTimerState::Dead;
    }
    return entry->paused() ? PmrTimerState::Pause : PmrTimerState::Running;
}

std::vector<std::uint32_t> PmrTimerManager::_GetRunningID() const
{
    std::vector<std::uint32_t> ids = m_ActiveTimerEntry.Keys();
    // Paused timers stay in the answer; only dead ones that await removal are dropped.
    std::erase_if(ids, [this](std::uint32_t id) { return m_ActiveTimerEntry.At(id)->IsDead(); });
    std::ranges::sort(ids);
    return ids;
}

float PmrTimerManager::timerUpdateTime() const
{
    return Time::realtimeSinceStartup();
}

float PmrTimerManager::timerDeltaTime() const
{
    return Time::unscaledDeltaTime();
}

void PmrTimerManager::Update()
{
    m_TimerPassed += timerDeltaTime();
    m_HasRunUpdatePass = m_TimerPassed >= m_Interval;
    if (m_HasRunUpdatePass)
    {
        // The excess is discarded. With an interval of 0.1 and frames of 0.04, the pass runs at
        // 0.12 and counting restarts from 0, not 0.02.
        m_TimerPassed = 0.0f;
        UpdateTimeList(UpdateTimerEntryList);
    }
}

void PmrTimerManager::LateUpdate()
{
    // Clearing the flag allows one late pass for each update pass. Without a positive interval the
    // late pass runs on every call.
    if (std::exchange(m_HasRunUpdatePass, false) || m_Interval <= 0.0f)
    {
        UpdateTimeList(LateUpdateTimerEntryList);
    }
}

void PmrTimerManager::WakeLists()
{
    UpdateTimerEntryList.idleUntil = 0.0f;
    LateUpdateTimerEntryList.idleUntil = 0.0f;
}

void PmrTimerManager::UpdateTimeList(EntryList& list)
{
    const float time = timerUpdateTime();
    // Nothing in the list can be due yet, so the walk is skipped.
    if (time < list.idleUntil)
    {
        return;
    }
    // Set before the walk, so that a wake from a callback survives: it writes 0, and the minimum
    // below keeps it. Live timers due at 5.2 and 7.0 leave 5.2; an empty or wholly paused list
    // sleeps until it is woken.
    list.idleUntil = std::numeric_limits<float>::infinity();
    // Backwards, so that neither a removal nor a timer started by a callback disturbs the rest of the walk.
    for (int i = CountOf(list.entries) - 1; i >= 0; --i)
    {
        // Refers to the entry and not to its slot, so it stays valid when a callback starts a
        // timer and the vector grows.
        PmrTimerEntry& entry = *list.entries[i];
        if (entry.paused())
        {
            continue;
        }
        if (entry.Update(time))
        {
            list.idleUntil = std::min(list.idleUntil, entry.nextUpdateTime());
        }
        else
        {
            RemoveEntry(list, i);
        }
    }
}

void PmrTimerManager::RemoveEntry(EntryList& list, int index)
{
    // This copy keeps the entry alive once the map and the list have let go of it. The id is read
    // before recycling, since a reused entry gets a new one.
    const Ref<PmrTimerEntry> entry = At(list.entries, index);
    m_ActiveTimerEntry.Remove(entry->timerId());
    RemoveAt(list.entries, index);
    entry->Recycle();
}

} // namespace Palomir
