/*
 * Keeps a list of effect handles with their groups and stops them through the manager. A stop can
 * call back into the container, so entries leave the list before their effect is stopped.
 */
#include "EffectSystem/Runtime/Manager/PmrEffectHandleContainer.h"

#include <algorithm>

namespace Palomir::EffectSystem
{

void PmrEffectHandleContainer::AddEffectHandle(std::uint8_t group, int handle)
{
    // The first add skips the step and so does not need effectManager; later ones call it.
    if (!m_EffectHandles.empty())
    {
        CleanupStep();
    }
    m_EffectHandles.push_back(EffectHandleEntry{handle, group});
}

void PmrEffectHandleContainer::RemoveEffectHandle(int handle)
{
    const auto found = std::find_if(m_EffectHandles.begin(), m_EffectHandles.end(),
                                    [handle](const EffectHandleEntry& entry) { return entry.handle == handle; });
    if (found != m_EffectHandles.end())
    {
        m_EffectHandles.erase(found);
    }
}

void PmrEffectHandleContainer::StopEffectHandles(std::uint8_t group)
{
    for (std::size_t index = m_EffectHandles.size(); index > 0; --index)
    {
        // Re-read each time: a stop's callback may change the list.
        if (index - 1 >= m_EffectHandles.size() || m_EffectHandles[index - 1].group != group)
        {
            continue;
        }
        // Copied and erased before the stop, so a callback that looks at the list no longer finds
        // this handle.
        const int handle = m_EffectHandles[index - 1].handle;
        m_EffectHandles.erase(m_EffectHandles.begin() + static_cast<std::ptrdiff_t>(index - 1));
        effectManager->StopEffect(handle);
    }
}

void PmrEffectHandleContainer::StopEffectHandles()
{
    // Moved out first: handles that a callback adds during the stops land in the emptied member
    // list and are kept.
    const std::vector<EffectHandleEntry> entries = std::move(m_EffectHandles);
    m_EffectHandles.clear();
    for (const EffectHandleEntry& entry : entries)
    {
        effectManager->StopEffect(entry.handle);
    }
}

void PmrEffectHandleContainer::CleanupStep()
{
    const auto index = static_cast<std::size_t>(m_CleanupDeadEffectHandleIndex);
    // The list may have shrunk since the last step. Index 3 with two entries left starts again at
    // 0, and this step checks nothing.
    if (index >= m_EffectHandles.size())
    {
        m_CleanupDeadEffectHandleIndex = 0;
        return;
    }
    if (!effectManager->ContainsEffect(m_EffectHandles[index].handle))
    {
        // The index stays, so the next step looks at the entry that moved up.
        m_EffectHandles.erase(m_EffectHandles.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    ++m_CleanupDeadEffectHandleIndex;
}

} // namespace Palomir::EffectSystem
