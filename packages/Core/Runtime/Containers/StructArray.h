#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Base/Collections/Lists.h"
#include "Base/Numbers.h"
#include "Base/Objects/Object.h"

#include <span>
#include <vector>

namespace Palomir
{

/// A growable array of plain records. Its storage grows in fixed steps and never shrinks, so an array that is filled
/// anew in every frame stops allocating. Main thread only.
template <class T>
class StructArray
{
public:
    /// Is given the record in its slot, and may change it.
    using Predicate = FunctionRef<bool(T&)>;

    /// The default size of the storage, and the step by which it grows.
    static constexpr int c_FixedEnlargeSize = 256;

    StructArray() : StructArray(c_FixedEnlargeSize) {}
    /// Raises `OverflowError` for a negative size.
    explicit StructArray(int initialSize) : m_Array(Narrow<std::size_t>(initialSize)) {}

    int Length() const { return m_ArrayLength; }
    /// The whole storage, good until the next `Add`. The slots from `Length` on hold stale records.
    std::span<T> RawArray() { return m_Array; }
    std::span<const T> RawArray() const { return m_Array; }

    void Add(T item)
    {
        if (m_ArrayLength >= CountOf(m_Array))
        {
            // Reserved first, since resizing alone would double the storage.
            m_Array.reserve(m_ArrayLength + c_FixedEnlargeSize);
            m_Array.resize(m_ArrayLength + c_FixedEnlargeSize);
        }
        m_Array[m_ArrayLength++] = std::move(item);
    }

    void Clear() { m_ArrayLength = 0; }

    /// Tests each record once. Those that stay keep their order.
    void RemoveAllWhere(Predicate match)
    {
        int keptCount = 0;
        for (int i = 0; i < m_ArrayLength; ++i)
        {
            if (!match(m_Array[i]))
            {
                m_Array[keptCount++] = m_Array[i];
            }
        }
        m_ArrayLength = keptCount;
    }

private:
    std::vector<T> m_Array;
    int m_ArrayLength = 0;
};

} // namespace Palomir
