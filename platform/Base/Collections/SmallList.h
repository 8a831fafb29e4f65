#pragma once

#include "Base/Collections/CollectionErrors.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace Engine
{

/// A list that keeps its first `InlineCount` items inside itself, and moves them all to the heap only when more come:
/// for lists that are short almost always, held by objects of which there are very many, such as the children of a
/// behaviour-tree node. It reads like a `std::vector`; pointers and references to its items stay valid until the list
/// grows or shrinks.
template <class T, std::size_t InlineCount>
class SmallList
{
    static_assert(InlineCount > 0 && InlineCount <= UINT32_MAX);

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    SmallList() = default;

    SmallList(const SmallList& other)
    {
        reserve(other.size());
        std::uninitialized_copy(other.begin(), other.end(), m_Data);
        m_Size = other.m_Size;
    }

    SmallList(SmallList&& other) noexcept(std::is_nothrow_move_constructible_v<T>) { TakeFrom(other); }

    SmallList& operator=(const SmallList& other)
    {
        if (this != &other)
        {
            SmallList copy(other);
            clear();
            ReleaseHeap();
            TakeFrom(copy);
        }
        return *this;
    }

    SmallList& operator=(SmallList&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
    {
        if (this != &other)
        {
            clear();
            ReleaseHeap();
            TakeFrom(other);
        }
        return *this;
    }

    ~SmallList()
    {
        clear();
        ReleaseHeap();
    }

    size_type size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    size_type capacity() const { return m_Capacity; }

    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    iterator begin() { return m_Data; }
    iterator end() { return m_Data + m_Size; }
    const_iterator begin() const { return m_Data; }
    const_iterator end() const { return m_Data + m_Size; }

    T& operator[](size_type index) { return m_Data[index]; }
    const T& operator[](size_type index) const { return m_Data[index]; }
    /// Raises RangeError.
    T& at(size_type index) { return m_Data[CheckIndex(static_cast<std::int64_t>(index), m_Size)]; }
    const T& at(size_type index) const { return m_Data[CheckIndex(static_cast<std::int64_t>(index), m_Size)]; }
    T& front() { return at(0); }
    const T& front() const { return at(0); }
    T& back() { return at(m_Size - 1); }
    const T& back() const { return at(m_Size - 1); }

    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }

    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        if (m_Size == m_Capacity)
        {
            // Made first, since the arguments may be items of this list.
            T item(std::forward<Args>(args)...);
            reserve(m_Capacity * 2);
            return *new (m_Data + m_Size++) T(std::move(item));
        }
        return *new (m_Data + m_Size++) T(std::forward<Args>(args)...);
    }

    /// Raises RangeError on an empty list.
    void pop_back()
    {
        std::destroy_at(&back());
        --m_Size;
    }

    /// Makes the list `count` copies of the value.
    void assign(size_type count, const T& value)
    {
        clear();
        reserve(count);
        std::uninitialized_fill_n(m_Data, count, value);
        m_Size = static_cast<std::uint32_t>(count);
    }

    void clear() noexcept
    {
        std::destroy_n(m_Data, m_Size);
        m_Size = 0;
    }

    /// Keeps the capacity, as a vector does.
    void reserve(size_type capacity)
    {
        if (capacity <= m_Capacity)
        {
            return;
        }
        if (capacity > UINT32_MAX)
        {
            throw std::length_error("A small list cannot hold that many items.");
        }
        T* const heap = std::allocator<T>().allocate(capacity);
        std::uninitialized_move(m_Data, m_Data + m_Size, heap);
        std::destroy_n(m_Data, m_Size);
        ReleaseHeap();
        m_Data = heap;
        m_Capacity = static_cast<std::uint32_t>(capacity);
    }

private:
    bool isInline() const { return m_Data == InlineItems(); }
    T* InlineItems() { return std::launder(reinterpret_cast<T*>(m_Inline)); }
    const T* InlineItems() const { return std::launder(reinterpret_cast<const T*>(m_Inline)); }

    void ReleaseHeap() noexcept
    {
        if (!isInline())
        {
            std::allocator<T>().deallocate(m_Data, m_Capacity);
            m_Data = InlineItems();
            m_Capacity = InlineCount;
        }
    }

    /// Into an empty list that holds no heap.
    void TakeFrom(SmallList& other)
    {
        if (other.isInline())
        {
            std::uninitialized_move(other.begin(), other.end(), m_Data);
            m_Size = other.m_Size;
            other.clear();
            return;
        }
        m_Data = std::exchange(other.m_Data, other.InlineItems());
        m_Size = std::exchange(other.m_Size, 0);
        m_Capacity = std::exchange(other.m_Capacity, InlineCount);
    }

    T* m_Data = InlineItems();
    std::uint32_t m_Size = 0; ///< Narrow, since the list is meant to be small and held by many.
    std::uint32_t m_Capacity = InlineCount;
    alignas(T) std::byte m_Inline[InlineCount * sizeof(T)];
};

} // namespace Engine
