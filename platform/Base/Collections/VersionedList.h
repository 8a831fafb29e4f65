#pragma once

#include "Base/Collections/CheckedIterator.h"
#include "Base/Collections/Lists.h"

#include <initializer_list>

namespace Engine
{

/// A list that must not change during a pass: a range-for over it raises InvalidOperationError at the step after a
/// change. Take the loop variable by value when the body may make such a change. Indices are checked.
template <class T>
class VersionedList
{
public:
    using value_type = T;
    using iterator = CheckedIterator<const T>;
    using const_iterator = iterator;

    VersionedList() = default;

    VersionedList(std::initializer_list<T> items) : m_Items(items) {}

    void Add(T item) { Edit().push_back(std::move(item)); }
    void Insert(std::int64_t index, T item) { InsertAt(Edit(), index, std::move(item)); }
    void RemoveAt(std::int64_t index) { Engine::RemoveAt(Edit(), index); }
    bool Contains(const T& item) const { return Engine::Contains(m_Items, item); }
    int IndexOf(const T& item) const { return Engine::IndexOf(m_Items, item); }

    /// Removes the first equal item. When there is none it answers false, and that is no change.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
        {
            RemoveAt(index);
        }
        return index >= 0;
    }

    /// The items for any other change; the call itself counts as the change.
    std::vector<T>& Edit()
    {
        m_Version.Advance();
        return m_Items;
    }

    const std::vector<T>& items() const { return m_Items; }
    const T& operator[](std::int64_t index) const { return At(m_Items, index); }
    void clear() { Edit().clear(); }
    size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    iterator begin() const { return {m_Items.data(), m_Version}; }
    iterator end() const { return {m_Items.data() + size(), m_Version}; }

private:
    std::vector<T> m_Items;
    CollectionVersion m_Version;
};

} // namespace Engine
