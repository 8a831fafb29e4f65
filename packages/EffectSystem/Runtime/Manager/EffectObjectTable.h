#pragma once

#include "Base/Objects/Ref.h"

#include <cstddef>
#include <vector>

namespace Palomir::EffectSystem
{

class EffectObject;

/// The live effects by handle, in the order they were played (ascending handles, since handles only grow). Places
/// follow handle order, so a look-up is a binary search, and first a glance at the place last found and the one after
/// it, which is where the next stop usually is when effects stop in the order they began. A removal leaves a hole that
/// a later compaction closes, so a long run of stops costs no more per stop than a short one, and a warm table
/// allocates nothing. Handles are ordered by their distance from the first entry's, so the order survives a handle
/// counter that wraps around.
class EffectObjectTable
{
public:
    struct Entry
    {
        int handle = 0;     ///< Kept in a hole, so that the places stay in handle order.
        bool isLive = true; ///< False in a hole.
        Ref<EffectObject> effect;
    };

    /// Appends; the handle must follow every handle added before.
    void Add(int handle, Ref<EffectObject> effect);
    /// Answers whether the handle was there.
    bool Remove(int handle);
    bool Contains(int handle) const { return PlaceOf(handle) != k_Nowhere; }
    /// Empty when the handle is not there.
    Ref<EffectObject> Find(int handle) const;
    int Count() const { return static_cast<int>(m_Entries.size() - m_Holes); }
    void Clear();

    /// Calls `visit(handle, effect)` for each live effect in play order. A visit must not change the table; collect
    /// first, then act.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (const Entry& entry : m_Entries)
        {
            if (entry.isLive)
            {
                visit(entry.handle, entry.effect);
            }
        }
    }

private:
    static constexpr std::size_t k_Nowhere = static_cast<std::size_t>(-1);

    /// The live entry's place, or k_Nowhere.
    std::size_t PlaceOf(int handle) const;
    void Compact();

    std::vector<Entry> m_Entries;
    std::size_t m_Holes = 0;
    mutable std::size_t m_Recent = 0; ///< The place last found.
};

} // namespace Palomir::EffectSystem
