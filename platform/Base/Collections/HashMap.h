#pragma once

#include "Base/Collections/MapOperations.h"

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

namespace Engine
{

template <class K, class V>
using FlatMap = boost::unordered_flat_map<K, V, typename KeyTraits<K>::Hash, typename KeyTraits<K>::Equal>;

template <class K>
using FlatSet = boost::unordered_flat_set<K, typename KeyTraits<K>::Hash, typename KeyTraits<K>::Equal>;

/// A map whose order never shows, with the standard interface and the checked one of MapOperations.
/// Adding an entry may move the others, so neither a pointer into it nor a pass over it survives that.
template <class K, class V>
class HashMap : public FlatMap<K, V>, public MapOperations<HashMap<K, V>, K, V>
{
public:
    using KeyView = typename KeyTraits<K>::View;
    using FlatMap<K, V>::FlatMap;

    /// False, and nothing changes, when the key is present.
    bool TryAdd(const K& key, V value) { return this->try_emplace(key, std::move(value)).second; }

    /// Null when the key is missing.
    V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    const V* Find(KeyView key) const
    {
        const auto entry = this->find(key);
        return entry != this->end() ? std::addressof(entry->second) : nullptr;
    }

    /// False when the key was missing.
    bool Remove(KeyView key)
    {
        const auto entry = this->find(key);
        if (entry == this->end())
        {
            return false;
        }
        // The value ends after the map is whole again, since its destructor may use the map.
        [[maybe_unused]] const V removed = std::move(entry->second);
        this->erase(entry);
        return true;
    }
};

/// A set whose order never shows.
template <class K>
class HashSet : public FlatSet<K>
{
public:
    using KeyView = typename KeyTraits<K>::View;
    using FlatSet<K>::FlatSet;

    /// False when the item was present.
    bool Add(K item) { return this->insert(std::move(item)).second; }

    bool Contains(KeyView item) const { return this->contains(item); }

    /// False when the item was missing.
    bool Remove(KeyView item) { return this->erase(item) != 0; }
};

} // namespace Engine
