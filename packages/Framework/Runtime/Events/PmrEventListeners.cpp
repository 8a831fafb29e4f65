#include "Framework/Runtime/Events/PmrEventListeners.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Extensions/ListExtends.h"
#include "Engine/Log/EngineLog.h"

#include <utility>

namespace Palomir
{

namespace
{

std::vector<Ref<PmrEventHandlerEntry>>& s_ObjectPool()
{
    return Immortal<std::vector<Ref<PmrEventHandlerEntry>>>();
}

} // namespace

Ref<PmrEventHandlerEntry> PmrEventHandlerEntry::Get(PmrEventHandler handler, bool once)
{
    if (s_ObjectPool().empty())
    {
        s_ObjectPool().push_back(New<PmrEventHandlerEntry>());
    }
    Ref<PmrEventHandlerEntry> entry = std::move(s_ObjectPool().back());
    s_ObjectPool().pop_back();
    entry->handler = std::move(handler);
    entry->once = once;
    return entry;
}

void PmrEventHandlerEntry::Recycle()
{
    handler = nullptr;
    s_ObjectPool().emplace_back(this);
}

bool PmrEventListeners::Add(PmrEventHandler listener, bool once)
{
    if (!listener || Find(listener) >= 0)
    {
        return false;
    }
    if (!m_IsFiringEvent && m_EventList.size() == m_EventList.capacity())
    {
        // A key that never fires must not grow with every listener that comes and goes.
        ListExtends::RemoveNull(m_EventList);
    }
    m_EventList.push_back(PmrEventHandlerEntry::Get(std::move(listener), once));
    return true;
}

void PmrEventListeners::Remove(const PmrEventHandler& listener)
{
    if (const int slot = Find(listener); slot >= 0)
    {
        EmptySlot(slot);
    }
}

void PmrEventListeners::RemoveAll()
{
    for (std::size_t slot = 0; slot < m_EventList.size(); ++slot)
    {
        EmptySlot(slot);
    }
}

bool PmrEventListeners::Fire(PmrEventParams parms)
{
    if (m_IsFiringEvent)
    {
        throw InvalidOperationError("re-entering same event");
    }
    const Ref<PmrEventListeners> keepAlive = this;
    m_IsFiringEvent = true;
    for (std::size_t slot = 0, count = m_EventList.size(); slot < count; ++slot)
    {
        CallSlot(slot, parms);
    }
    m_IsFiringEvent = false;
    ListExtends::RemoveNull(m_EventList);
    return true;
}

int PmrEventListeners::Find(const PmrEventHandler& listener) const
{
    const auto holdsListener = [&](const Ref<PmrEventHandlerEntry>& entry) {
        return entry && entry->handler == listener;
    };
    const auto found = std::ranges::find_if(m_EventList, holdsListener);
    return found != m_EventList.end() ? static_cast<int>(found - m_EventList.begin()) : -1;
}

void PmrEventListeners::EmptySlot(std::size_t slot)
{
    if (const Ref<PmrEventHandlerEntry> entry = std::exchange(m_EventList[slot], nullptr))
    {
        entry->Recycle();
    }
}

void PmrEventListeners::CallSlot(std::size_t slot, PmrEventParams parms)
{
    if (!m_EventList[slot])
    {
        return;
    }
    // A handler reads as empty once the object it is bound to is gone.
    const PmrEventHandler handler = m_EventList[slot]->handler;
    if (m_EventList[slot]->once || !handler)
    {
        EmptySlot(slot);
    }
    Guard([&] { handler.InvokeIfSet(parms); });
}

} // namespace Palomir
