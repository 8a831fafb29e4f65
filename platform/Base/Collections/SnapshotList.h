#pragma once

#include "Base/Objects/Ref.h"

#include <vector>

namespace Engine
{

/// A list that callbacks may change, or even destroy, while it is being walked. A walk sees the entries it began with:
///
///     for (const auto& listener : m_Listeners.Snapshot()) { listener->OnChanged(); }
///
/// Taking a snapshot copies nothing. The entries are copied only by an edit made while a snapshot is held.
template <class T>
class SnapshotList
{
    struct Block final : Object
    {
        std::vector<T> entries;
    };

public:
    /// The entries at one moment.
    class View
    {
    public:
        explicit View(Ref<Block> block) : m_Block(std::move(block)) {}

        const T* begin() const { return m_Block ? m_Block->entries.data() : nullptr; }
        const T* end() const { return begin() + size(); }
        std::size_t size() const { return m_Block ? m_Block->entries.size() : 0; }

    private:
        Ref<Block> m_Block;
    };

    View Snapshot() const { return View(m_Block); }

    /// The entries, for changing. Do not keep the result across a call that may take a snapshot.
    std::vector<T>& Edit()
    {
        if (!m_Block.isUnique())
        {
            m_Block = m_Block ? New<Block>(*m_Block) : New<Block>();
        }
        return m_Block->entries;
    }

    void Clear()
    {
        if (m_Block.isUnique())
        {
            // Keeps the capacity, so that a pooled owner does not allocate when it is used again.
            m_Block->entries.clear();
        }
        else
        {
            m_Block = nullptr;
        }
    }

    std::size_t size() const { return m_Block ? m_Block->entries.size() : 0; }
    bool empty() const { return size() == 0; }

private:
    Ref<Block> m_Block;
};

} // namespace Engine
