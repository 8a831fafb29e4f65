#pragma once

#include "Base/Collections/CollectionErrors.h"
#include "Base/Collections/Hash.h"

#include <vector>

namespace Engine
{

/// The checked operations that HashMap and OrderedMap share, written over the map's own `Find` and `TryAdd`.
template <class Map, class K, class V>
class MapOperations
{
public:
    using KeyView = typename KeyTraits<K>::View;

    /// Raises DuplicateKeyError when the key is present.
    void Add(const K& key, V value)
    {
        if (!self().TryAdd(key, std::move(value)))
        {
            ThrowDuplicateKey(DescribeKey(key));
        }
    }

    /// Adds the entry, or replaces its value.
    void Set(const K& key, V value)
    {
        if (V* present = self().Find(key))
        {
            // The old value ends after the map is whole again, since its destructor may use the map.
            std::swap(*present, value);
            return;
        }
        self().TryAdd(key, std::move(value));
    }

    /// Raises KeyError when the key is missing.
    V& At(KeyView key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    const V& At(KeyView key) const
    {
        const V* value = self().Find(key);
        if (value == nullptr)
        {
            ThrowMissingKey(DescribeKey(key));
        }
        return *value;
    }

    /// A copy of the value, or the fallback when the key is missing.
    V GetOrDefault(KeyView key, V fallback = V()) const
    {
        const V* value = self().Find(key);
        return value != nullptr ? *value : fallback;
    }

    bool Contains(KeyView key) const { return self().Find(key) != nullptr; }

    /// A snapshot of the keys, for a pass that may change the map.
    std::vector<K> Keys() const
    {
        return Collect<K>([](const auto& entry) { return entry.first; });
    }

    /// A snapshot of the values, for a pass that may change the map.
    std::vector<V> Values() const
    {
        return Collect<V>([](const auto& entry) { return entry.second; });
    }

private:
    template <class T, class Selector>
    std::vector<T> Collect(Selector select) const
    {
        std::vector<T> items;
        items.reserve(self().size());
        for (const auto& entry : self())
        {
            items.push_back(select(entry));
        }
        return items;
    }

    Map& self() { return static_cast<Map&>(*this); }

    const Map& self() const { return static_cast<const Map&>(*this); }
};

} // namespace Engine
