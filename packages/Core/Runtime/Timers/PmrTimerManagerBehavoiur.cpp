/*
 * Sorts timers by interval into managers that each look at their timers at one pace, and passes
 * the frame's two update calls on to them. A start asks the rule for an id and a pace, finds or
 * makes the manager with that id, and returns a handle that pairs the timer's id with its manager.
 * The map serves lookup and the list gives the running order, so a new manager must enter both.
 * Awake must run before a frame timer is started.
 */
#include "Core/Runtime/Timers/PmrTimerManagerBehavoiur.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrTimerManagerBehavoiur, Behaviour)
{
}

namespace
{

/// A default manager's id is its update interval in milliseconds.
constexpr PmrTimerManagerParameter EveryMilliseconds(int milliseconds)
{
    return {milliseconds, static_cast<float>(milliseconds) / 1000.0f};
}

} // namespace

// The first two thresholds belong to the faster side, the later ones to the slower: 0.25 gives 50
// ms, but 0.5 gives 250 ms and 1.0 gives 500 ms.
PmrTimerManagerParameter PmrTimerManagerBehavoiur::DefaultRule::GetTimerManagerParameter(float interval) const
{
    if (interval <= k_Interval_100_ms)
    {
        return EveryMilliseconds(0);
    }
    if (interval <= k_Interval_250_ms)
    {
        return EveryMilliseconds(50);
    }
    if (interval < k_Interval_500_ms)
    {
        return EveryMilliseconds(100);
    }
    if (interval < k_Interval_1000_ms)
    {
        return EveryMilliseconds(250);
    }
    return EveryMilliseconds(interval < k_Interval_60_sec ? 500 : 1000);
}

PmrTimer PmrTimerManagerBehavoiur::StartTimer(float interval, Action<> callback, int count,
                                              PmrTimerUpdateStage timerUpdateStage)
{
    const Ref<PmrTimerManager> manager = GetTimerManager(interval);
    return {manager->StartTimer(interval, std::move(callback), timerUpdateStage, count), manager};
}

PmrTimer PmrTimerManagerBehavoiur::DelayCall(float interval, Action<> callback, PmrTimerUpdateStage timerUpdateStage)
{
    return StartTimer(interval, std::move(callback), 1, timerUpdateStage);
}

PmrTimer PmrTimerManagerBehavoiur::StartFrameTimer(float interval, Action<> callback, int count,
                                                   PmrTimerUpdateStage timerUpdateStage)
{
    return {m_FrameTimerManager->StartTimer(interval, std::move(callback), timerUpdateStage, count),
            m_FrameTimerManager};
}

Ref<PmrTimerManager> PmrTimerManagerBehavoiur::GetTimerManager(float interval)
{
    const PmrTimerManagerParameter parameter = timerManagerRule->GetTimerManagerParameter(interval);
    // This is a reference to the map's own slot, so the assignment below fills the map. An id
    // keeps the pace it was first made with.
    Ref<PmrTimerManager>& manager = m_TimerManagers[parameter.timerManagerId];
    if (!manager)
    {
        manager = New<PmrTimerManager>(parameter.timerManagerId, parameter.timerManagerUpdateInteval);
        m_TimerManagerList.push_back(manager);
    }
    return manager;
}

void PmrTimerManagerBehavoiur::Awake()
{
    m_FrameTimerManager = GetTimerManager(0.0f);
}

void PmrTimerManagerBehavoiur::Update()
{
    RunManagers(&PmrTimerManager::Update);
}

void PmrTimerManagerBehavoiur::LateUpdate()
{
    RunManagers(&PmrTimerManager::LateUpdate);
}

void PmrTimerManagerBehavoiur::RunManagers(void (PmrTimerManager::*pass)())
{
    // A manager that a callback makes waits for the next frame.
    const std::size_t count = m_TimerManagerList.size();
    // An index stays usable when a callback's new manager makes the vector reallocate; an iterator
    // would not.
    for (std::size_t i = 0; i < count; ++i)
    {
        ((*m_TimerManagerList[i]).*pass)();
    }
}

} // namespace Palomir
