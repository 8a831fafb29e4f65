#pragma once

#include "Base/Collections/CheckedIterator.h"
#include "Base/Collections/MapOperations.h"

#include <tsl/ordered_map.h>

#include <initializer_list>
#include <vector>

namespace Engine
{

/// A hash map that is walked in insertion order; see MapOperations for `Add`, `Set`, `At` and the like.
///
/// Adding or removing an entry moves the others: pointers into the map end there, and a pass in progress raises
/// InvalidOperationError at its next step. A pass may change values, never keys. `Remove` takes linear time.
template <class K, class V>
class OrderedMap : public MapOperations<OrderedMap<K, V>, K, V>
{
public:
    using KeyView = typename KeyTraits<K>::View;
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = CheckedIterator<value_type>;
    using const_iterator = CheckedIterator<const value_type>;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
        {
            this->Add(key, value);
        }
    }

    /// False, and nothing changes, when the key is present.
    bool TryAdd(const K& key, V value)
    {
        const bool isAdded = m_Entries.try_emplace(key, std::move(value)).second;
        if (isAdded)
        {
            m_Version.Advance();
        }
        return isAdded;
    }

    /// The key's value, which is added as a default one when missing.
    V& operator[](const K& key)
    {
        if (V* present = Find(key))
        {
            return *present;
        }
        m_Version.Advance();
        return m_Entries[key];
    }

    /// Null when the key is missing.
    V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    const V* Find(KeyView key) const
    {
        const auto entry = m_Entries.find(key);
        return entry != m_Entries.end() ? std::addressof(entry->second) : nullptr;
    }

    /// False when the key was missing.
    bool Remove(KeyView key) { return RemoveEntry(key, true); }
    /// The same in constant time: the last entry takes the place of the removed one.
    bool RemoveUnordered(KeyView key) { return RemoveEntry(key, false); }

    /// The entry at a position of the insertion order; raises RangeError.
    const value_type& EntryAt(std::int64_t index) const { return m_Entries.data()[CheckIndex(index, size())]; }

    void clear()
    {
        m_Version.Advance();
        m_Entries.clear();
    }

    void reserve(size_t count)
    {
        m_Version.Advance();
        m_Entries.reserve(count);
    }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    iterator begin() { return {const_cast<value_type*>(m_Entries.data()), m_Version}; }
    iterator end() { return {const_cast<value_type*>(m_Entries.data()) + size(), m_Version}; }
    const_iterator begin() const { return {m_Entries.data(), m_Version}; }
    const_iterator end() const { return {m_Entries.data() + size(), m_Version}; }

    /// The same entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    bool RemoveEntry(KeyView key, bool keepsOrder)
    {
        auto entry = m_Entries.find(key);
        if (entry == m_Entries.end())
        {
            return false;
        }
        // The value ends after the map is whole again, since its destructor may use the map.
        [[maybe_unused]] const V removed = std::move(entry.value());
        keepsOrder ? m_Entries.erase(entry) : m_Entries.unordered_erase(entry);
        m_Version.Advance();
        return true;
    }

    tsl::ordered_map<K, V, typename KeyTraits<K>::Hash, typename KeyTraits<K>::Equal, std::allocator<value_type>,
                     std::vector<value_type>>
        m_Entries;
    CollectionVersion m_Version;
};

} // namespace Engine
