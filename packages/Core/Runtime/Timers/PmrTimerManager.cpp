#include "Core/Runtime/Timers/PmrTimerManager.h"

#include "Base/Collections/Lists.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PmrTimerManager::PmrTimerManager(int id, float interval) : timerManagerId(id), m_Interval(interval)
{
    constexpr std::size_t k_InitialCapacity = 16;
    UpdateTimerEntryList.reserve(k_InitialCapacity);
    LateUpdateTimerEntryList.reserve(k_InitialCapacity);
    m_ActiveTimerEntry.reserve(k_InitialCapacity);
}

std::uint32_t PmrTimerManager::StartTimer(float duration, Action<> callback, PmrTimerUpdateStage timerUpdateStage,
                                          int count)
{
    const auto entry = PmrTimerEntry::Create(duration, std::move(callback), count);
    _StartTimer(entry, timerUpdateStage);
    return entry->timerId();
}

void PmrTimerManager::_StartTimer(const Ref<PmrTimerEntry>& entry, PmrTimerUpdateStage stage)
{
    m_ActiveTimerEntry.Add(entry->timerId(), entry);
    (stage == PmrTimerUpdateStage::eLateUpdate ? LateUpdateTimerEntryList : UpdateTimerEntryList).push_back(entry);
}

void PmrTimerManager::_StopTimer(std::uint32_t id)
{
    if (const auto entry = m_ActiveTimerEntry.GetOrDefault(id))
    {
        entry->MarkDead();
    }
}

void PmrTimerManager::_PauseTimer(std::uint32_t id, bool flag)
{
    if (const auto entry = m_ActiveTimerEntry.GetOrDefault(id))
    {
        entry->setPaused(flag);
    }
}

void PmrTimerManager::_StopAllTimers()
{
    for (const auto& [id, entry] : m_ActiveTimerEntry)
    {
        entry->MarkDead();
    }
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
        m_TimerPassed = 0.0f;
        UpdateTimeList(UpdateTimerEntryList);
    }
}

void PmrTimerManager::LateUpdate()
{
    if (std::exchange(m_HasRunUpdatePass, false) || m_Interval <= 0.0f)
    {
        UpdateTimeList(LateUpdateTimerEntryList);
    }
}

void PmrTimerManager::UpdateTimeList(EntryList& list)
{
    const float time = timerUpdateTime();
    // Backwards, so that neither a removal nor a timer started by a callback disturbs the rest of the walk.
    for (int i = CountOf(list) - 1; i >= 0; --i)
    {
        PmrTimerEntry& entry = *list[i];
        if (!entry.paused() && !entry.Update(time))
        {
            RemoveEntry(list, i);
        }
    }
}

void PmrTimerManager::RemoveEntry(EntryList& list, int index)
{
    const Ref<PmrTimerEntry> entry = At(list, index);
    m_ActiveTimerEntry.Remove(entry->timerId());
    RemoveAt(list, index);
    entry->Recycle();
}

} // namespace Palomir
