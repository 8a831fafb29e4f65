/*
 * Sibling order is kept in slots, and each transform remembers its own slot, so it can be removed
 * without a search. Removal empties the slot, and `CloseGaps` later compacts the list and
 * renumbers what is left.
 */
#include "Engine/Scenes/SiblingList.h"

#include "Engine/Scenes/Transform.h"

#include <algorithm>

namespace Engine::Detail
{

void SiblingList::Append(Transform& transform)
{
    // Compacts once gaps outnumber the children: with 4 gaps and 3 children, 7 slots shrink to 3.
    // Without this, a list that is never read could keep growing.
    if (m_GapCount > size())
    {
        CloseGaps();
    }
    transform.m_Slot = m_Slots.size();
    m_Slots.emplace_back(&transform);
}

void SiblingList::Remove(Transform& transform)
{
    m_Slots[transform.m_Slot] = nullptr;
    ++m_GapCount;
    // Empty slots at the end go at once. From A, B, C, removing B leaves a gap; removing C then
    // drops both slots.
    while (!m_Slots.empty() && !m_Slots.back())
    {
        m_Slots.pop_back();
        --m_GapCount;
    }
}

void SiblingList::Replace(Transform& former, Transform& successor)
{
    successor.m_Slot = former.m_Slot;
    m_Slots[former.m_Slot] = &successor;
}

void SiblingList::Move(Transform& transform, std::size_t index)
{
    const auto from = static_cast<std::ptrdiff_t>(IndexOf(transform));
    m_Slots.erase(m_Slots.begin() + from);
    // The index counts places after the removal, and one too large is cut to the end.
    m_Slots.emplace(m_Slots.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_Slots.size())), &transform);
    CloseGaps();
}

std::size_t SiblingList::IndexOf(const Transform& transform) const
{
    // A slot number equals the sibling index only while there are no gaps.
    if (m_GapCount > 0)
    {
        CloseGaps();
    }
    return transform.m_Slot;
}

const std::vector<Ref<Transform>>& SiblingList::entries() const
{
    if (m_GapCount > 0)
    {
        CloseGaps();
    }
    return m_Slots;
}

void SiblingList::CloseGaps() const
{
    std::erase(m_Slots, nullptr);
    m_GapCount = 0;
    // Must follow each compaction, since `Remove` and `Replace` trust the stored slot.
    for (std::size_t slot = 0; slot < m_Slots.size(); ++slot)
    {
        m_Slots[slot]->m_Slot = slot;
    }
}

} // namespace Engine::Detail
