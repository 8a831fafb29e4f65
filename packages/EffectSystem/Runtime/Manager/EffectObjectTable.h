#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Ref.h"

#include <vector>

namespace Palomir::EffectSystem
{

class EffectObject;

/// The live effects by handle, in the order they were played (ascending handles, since handles only grow). A look-up,
/// an add and a removal cost a hash probe; a removal leaves a hole that a later compaction closes, so a long run of
/// stops costs no more per stop than a short one, and a warm table allocates nothing. The index keeps places counted
/// from the first entry ever added, so that a compaction which drops holes from the front (the oldest effects stopped
/// first, the usual case) moves no place in the index.
class EffectObjectTable
{
public:
    struct Entry
    {
        int handle = 0; ///< 0 marks a hole.
        Ref<EffectObject> effect;
    };

    /// Appends; the handle must be greater than every handle added before.
    void Add(int handle, Ref<EffectObject> effect);
    /// Answers whether the handle was there.
    bool Remove(int handle);
    bool Contains(int handle) const { return m_Index.Find(handle) != nullptr; }
    /// Empty when the handle is not there.
    Ref<EffectObject> Find(int handle) const;
    int Count() const { return static_cast<int>(m_Index.size()); }
    void Clear();

    /// Calls `visit(handle, effect)` for each live effect in play order. A visit must not change the table; collect
    /// first, then act.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (const Entry& entry : m_Entries)
        {
            if (entry.handle != 0)
            {
                visit(entry.handle, entry.effect);
            }
        }
    }

private:
    void Compact();

    std::vector<Entry> m_Entries;
    HashMap<int, std::size_t> m_Index; ///< Handle to its place in `m_Entries` plus `m_Dropped`.
    std::size_t m_Holes = 0;
    std::size_t m_Dropped = 0; ///< How many entries compactions have dropped from the front since the last clear.
};

} // namespace Palomir::EffectSystem
