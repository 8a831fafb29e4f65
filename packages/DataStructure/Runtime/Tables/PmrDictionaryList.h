#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Collections/Lists.h"
#include "Base/Numbers.h"
#include "Base/Objects/Object.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Palomir
{

/// Hashes one key, or tells whether two are the same, as the key's own type does.
template <class TKey>
struct DefaultKeyComparer
{
    std::size_t operator()(const TKey& key) const { return typename KeyTraits<TKey>::Hash()(key); }
    bool operator()(const TKey& a, const TKey& b) const { return a == b; }
};

/// A dictionary together with the list of its keys in the order they were added. Only `RemoveDict` and `RemoveList` let
/// the two differ. `Comparer` has the two operations of `DefaultKeyComparer`, and serves both sides.
template <class TKey, class TValue, class Comparer = DefaultKeyComparer<TKey>>
class PmrDictionaryList final
{
public:
    using Dictionary = boost::unordered_flat_map<TKey, TValue, Comparer, Comparer>;

    explicit PmrDictionaryList(int capacity, const Comparer& comparer = {})
        : m_Dict(Narrow<std::size_t>(capacity), comparer, comparer)
    {
        m_List.reserve(capacity);
    }

    const Dictionary& dict() const { return m_Dict; }
    const std::vector<TKey>& list() const { return m_List; }
    /// Of the dictionary.
    int count() const { return CountOf(m_Dict); }
    /// The (key, record) pairs in the dictionary's order, not the list's. Nothing may be added during the pass.
    auto begin() const { return m_Dict.begin(); }
    auto end() const { return m_Dict.end(); }

    /// Raises `KeyError` when the key is missing.
    const TValue& operator[](const TKey& key) const
    {
        const auto entry = m_Dict.find(key);
        if (entry == m_Dict.end())
        {
            ThrowMissingKey(DescribeKey(key));
        }
        return entry->second;
    }

    /// Adds the entry, or replaces its record.
    void Set(TKey key, TValue record)
    {
        if (m_Dict.insert_or_assign(key, std::move(record)).second)
        {
            m_List.push_back(std::move(key));
        }
    }

    /// Raises `DuplicateKeyError`, and changes nothing, when the key is present.
    void Add(const TKey& key, TValue record)
    {
        if (ContainsKey(key))
        {
            ThrowDuplicateKey(DescribeKey(key));
        }
        Set(key, std::move(record));
    }

    void Clear()
    {
        m_Dict.clear();
        m_List.clear();
    }

    bool ContainsKey(const TKey& key) const { return m_Dict.contains(key); }

    bool ContainsValue(const TValue& record) const
    {
        return std::any_of(begin(), end(), [&](const auto& entry) { return entry.second == record; });
    }

    /// False and the default record when the key is missing.
    bool TryGetValue(const TKey& key, TValue& record) const
    {
        const auto entry = m_Dict.find(key);
        record = entry != m_Dict.end() ? entry->second : TValue();
        return entry != m_Dict.end();
    }

    TValue GetValueOrDefault(const TKey& key) const
    {
        TValue record;
        TryGetValue(key, record);
        return record;
    }

    /// Each of the four answers whether it removed anything.
    bool RemoveDict(const TKey& key) { return m_Dict.erase(key) != 0; }

    bool RemoveList(const TKey& key)
    {
        const auto listed = std::ranges::find_if(m_List, std::bind_front(m_Dict.key_eq(), std::cref(key)));
        if (listed == m_List.end())
        {
            return false;
        }
        m_List.erase(listed);
        return true;
    }

    /// The key is a copy, since the caller's may lie in the very entry that goes.
    bool Remove(TKey key)
    {
        const bool wasPresent = RemoveDict(key);
        if (wasPresent)
        {
            RemoveList(key);
        }
        return wasPresent;
    }

    /// By position in the key list.
    bool RemoveAt(int index)
    {
        if (index < 0 || index >= CountOf(m_List))
        {
            return false;
        }
        const TKey key = std::move(m_List[index]);
        m_List.erase(m_List.begin() + index);
        RemoveDict(key);
        return true;
    }

private:
    Dictionary m_Dict;
    std::vector<TKey> m_List;
};

} // namespace Palomir
