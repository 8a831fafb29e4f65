/*
 * Takes timer entries from a shared pool, fires them and gives them back.
 */
#include "Core/Runtime/Timers/PmrTimerEntry.h"

#include "Core/Runtime/Pools/ObjectPool.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

namespace
{

const Ref<ObjectPool<PmrTimerEntry>>& s_ObjectPool()
{
    return StaticObjectPool<PmrTimerEntry>();
}

} // namespace

Ref<PmrTimerEntry> PmrTimerEntry::Create(float interval, Action<> callback, int count)
{
    Ref<PmrTimerEntry> entry = ObjectPoolExtensions::Get(s_ObjectPool());
    // Incremented before use, so the first id is 1 and not the 0 of a default handle.
    entry->m_TimerId = ++s_GUID;
    entry->m_NextUpdateTime = Time::realtimeSinceStartup() + interval;
    entry->m_Count = count;
    entry->m_Interval = interval;
    entry->m_Pause = false;
    entry->callback = std::move(callback);
    return entry;
}

void PmrTimerEntry::Recycle()
{
    // Drops the callback first, so a pooled entry does not keep its captures alive.
    Kill();
    s_ObjectPool()->Recycle(this);
}

void PmrTimerEntry::Fire(float time)
{
    // Counted before the callback runs, so during its last firing the timer already reports Dead.
    --m_Count;
    // Counted from this pass, so a late timer does not catch up.
    m_NextUpdateTime = time + m_Interval;
    Guard([this] { callback.InvokeIfSet(); });
}

} // namespace Palomir
