#pragma once

#include "Base/Callbacks/Event.h"
#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class SpawnPool;

/// The spawn pools by name, in the order they woke. They add and remove themselves.
class SpawnPoolsDict
{
public:
    using OnCreatedDelegate = Action<const Ref<SpawnPool>&>;
    using Entry = std::pair<std::string, Ref<SpawnPool>>;
    using PoolNames = std::optional<std::vector<std::string>>;

    /// A pool whose name is taken stays outside, with an error in the log.
    void Add(const Ref<SpawnPool>& spawnPool);
    /// False for an unknown name, which is logged, and for a pool that `Add` refused. Outside play an unknown name
    /// counts as removed.
    bool Remove(const Ref<SpawnPool>& spawnPool);

    /// The delegate is called each time a pool of that name registers, until it is removed.
    void AddOnCreatedDelegate(const std::string& poolName, OnCreatedDelegate createdDelegate);
    /// Raises `KeyError` when the name never had one.
    void RemoveOnCreatedDelegate(std::string_view poolName, const OnCreatedDelegate& createdDelegate);

    /// Raises `KeyError`.
    Ref<SpawnPool> operator[](std::string_view poolName) const;
    bool TryGetValue(std::string_view poolName, Ref<SpawnPool>& spawnPool) const;
    bool ContainsKey(std::string_view poolName) const { return _pools.Contains(poolName); }

    int Count() const { return static_cast<int>(_pools.size()); }
    bool IsReadOnly() const { return true; }
    auto begin() const { return _pools.begin(); }
    auto end() const { return _pools.end(); }

    /// The names: "[Effects, Shadows]".
    std::string ToString() const;

    /// The `SpawnPool` operations of these names, for every pool. `cullSelf` holds only for the named pools, or for all
    /// when there is no list.
    void ClearDespawned(int cullCount) const;
    void ForceClearDespawned(int cullCount, bool cullSelf, const PoolNames& cullSelfPoolNames) const;

    /// Pools come and go with their components, so all of these are refused with `NotImplementedError`.
    [[noreturn]] Ref<SpawnPool> Create(std::string_view poolName, const Ref<Object>& owner = nullptr);
    [[noreturn]] void Destroy(std::string_view poolName);
    [[noreturn]] void DestroyAll();
    [[noreturn]] void Add(const std::string& key, const Ref<SpawnPool>& value);
    [[noreturn]] void Add(const Entry& entry);
    [[noreturn]] void Set(const std::string& key, const Ref<SpawnPool>& value);
    [[noreturn]] void Remove(std::string_view key);
    [[noreturn]] void Remove(const Entry& entry);
    [[noreturn]] void Clear();
    [[noreturn]] bool Contains(const Entry& entry) const;
    [[noreturn]] std::vector<std::string> Keys() const;
    [[noreturn]] std::vector<Ref<SpawnPool>> Values() const;
    [[noreturn]] void CopyTo(std::span<Entry> array, int arrayIndex) const;

private:
    HashMap<std::string, Event<const Ref<SpawnPool>&>> onCreatedDelegates;
    OrderedMap<std::string, Ref<SpawnPool>> _pools;
};

} // namespace Palomir
