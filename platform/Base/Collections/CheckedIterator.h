#pragma once

#include "Base/Collections/CollectionErrors.h"

#include <iterator>

namespace Engine
{

/// Counts the changes of a collection. Assigning to the collection, or moving out of it, is a change too.
class CollectionVersion
{
public:
    CollectionVersion() = default;

    CollectionVersion(const CollectionVersion&) {}

    CollectionVersion(CollectionVersion&& other) noexcept { other.Advance(); }

    CollectionVersion& operator=(CollectionVersion) noexcept
    {
        Advance();
        return *this;
    }

    void Advance() { ++m_Value; }

    std::uint32_t value() const { return m_Value; }

private:
    std::uint32_t m_Value = 0;
};

/// Walks contiguous items, and raises InvalidOperationError at its next step once their collection has changed.
template <class T>
class CheckedIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    CheckedIterator() = default;

    CheckedIterator(T* item, const CollectionVersion& version)
        : m_Item(item), m_Version(&version), m_Expected(version.value())
    {
    }

    T& operator*() const { return *m_Item; }

    T* operator->() const { return m_Item; }

    CheckedIterator& operator++()
    {
        if (m_Version->value() != m_Expected)
        {
            ThrowChangedDuringPass();
        }
        ++m_Item;
        return *this;
    }

    CheckedIterator operator++(int)
    {
        const CheckedIterator before = *this;
        ++*this;
        return before;
    }

    bool operator==(const CheckedIterator& other) const { return m_Item == other.m_Item; }

private:
    T* m_Item = nullptr;
    const CollectionVersion* m_Version = nullptr;
    std::uint32_t m_Expected = 0;
};

} // namespace Engine
