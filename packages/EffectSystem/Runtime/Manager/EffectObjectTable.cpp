#include "EffectSystem/Runtime/Manager/EffectObjectTable.h"

#include "EffectSystem/Runtime/Manager/EffectObject.h"

#include <algorithm>
#include <cstdint>

namespace Palomir::EffectSystem
{

void EffectObjectTable::Add(int handle, Ref<EffectObject> effect)
{
    m_Entries.push_back(Entry{handle, true, std::move(effect)});
}

bool EffectObjectTable::Remove(int handle)
{
    const std::size_t place = PlaceOf(handle);
    if (place == k_Nowhere)
    {
        return false;
    }
    Entry& entry = m_Entries[place];
    entry.isLive = false;
    entry.effect = nullptr;
    ++m_Holes;
    // Closing the holes once they are half the list keeps each removal's share of the work constant.
    if (m_Holes * 2 > m_Entries.size())
    {
        Compact();
    }
    return true;
}

Ref<EffectObject> EffectObjectTable::Find(int handle) const
{
    const std::size_t place = PlaceOf(handle);
    return place != k_Nowhere ? m_Entries[place].effect : nullptr;
}

void EffectObjectTable::Clear()
{
    m_Entries.clear();
    m_Holes = 0;
    m_Recent = 0;
}

std::size_t EffectObjectTable::PlaceOf(int handle) const
{
    // A stop finds its entry and then removes it, and the next stop's is usually the one after.
    std::size_t place = m_Recent;
    if (place < m_Entries.size() && m_Entries[place].handle != handle)
    {
        ++place;
    }
    if (place >= m_Entries.size() || m_Entries[place].handle != handle)
    {
        if (m_Entries.empty())
        {
            return k_Nowhere;
        }
        // Measured from the first handle in unsigned arithmetic, so that a counter which has wrapped keeps its order.
        const int first = m_Entries.front().handle;
        const auto distance = [first](int of) {
            return static_cast<std::uint32_t>(of) - static_cast<std::uint32_t>(first);
        };
        const auto found = std::ranges::lower_bound(m_Entries, distance(handle), {},
                                                    [&](const Entry& entry) { return distance(entry.handle); });
        if (found == m_Entries.end() || found->handle != handle)
        {
            return k_Nowhere;
        }
        place = static_cast<std::size_t>(found - m_Entries.begin());
    }
    if (!m_Entries[place].isLive)
    {
        return k_Nowhere;
    }
    m_Recent = place;
    return place;
}

void EffectObjectTable::Compact()
{
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.isLive; });
    m_Holes = 0;
    m_Recent = 0;
}

} // namespace Palomir::EffectSystem
