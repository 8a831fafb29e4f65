#include "EffectSystem/Runtime/Manager/EffectObjectTable.h"

#include "EffectSystem/Runtime/Manager/EffectObject.h"

namespace Palomir::EffectSystem
{

void EffectObjectTable::Add(int handle, Ref<EffectObject> effect)
{
    m_Index.insert_or_assign(handle, m_Entries.size() + m_Dropped);
    m_Entries.push_back(Entry{handle, std::move(effect)});
}

bool EffectObjectTable::Remove(int handle)
{
    const std::size_t* place = m_Index.Find(handle);
    if (place == nullptr)
    {
        return false;
    }
    Entry& entry = m_Entries[*place - m_Dropped];
    entry.handle = 0;
    entry.effect = nullptr;
    m_Index.erase(handle);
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
    const std::size_t* place = m_Index.Find(handle);
    return place != nullptr ? m_Entries[*place - m_Dropped].effect : nullptr;
}

void EffectObjectTable::Clear()
{
    m_Entries.clear();
    m_Index.clear();
    m_Holes = 0;
    m_Dropped = 0;
}

void EffectObjectTable::Compact()
{
    // The holes before the first live entry are dropped by counting them; only entries behind a later hole move in
    // the index.
    std::size_t leading = 0;
    while (leading < m_Entries.size() && m_Entries[leading].handle == 0)
    {
        ++leading;
    }
    std::size_t kept = 0;
    for (std::size_t index = leading; index < m_Entries.size(); ++index)
    {
        if (m_Entries[index].handle == 0)
        {
            continue;
        }
        if (kept != index)
        {
            m_Entries[kept] = std::move(m_Entries[index]);
            if (kept + leading != index)
            {
                m_Index.insert_or_assign(m_Entries[kept].handle, kept + leading + m_Dropped);
            }
        }
        ++kept;
    }
    m_Entries.resize(kept);
    m_Dropped += leading;
    m_Holes = 0;
}

} // namespace Palomir::EffectSystem
