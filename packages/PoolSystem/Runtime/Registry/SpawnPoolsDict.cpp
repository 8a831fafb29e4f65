/*
 * Keeps the registry of spawn pools, keyed by pool name, and announces each new pool to the
 * delegates waiting for its name. A pool is stored first and announced afterwards, and it leaves
 * only if it is the very pool registered under its name. Lookups go through one map and delegates
 * through another, so a delegate can wait for a pool that does not exist yet and outlives the
 * pools it was told about. The clearing operations just pass over the registered pools, and the
 * dictionary-style members that would change or copy the registry throw.
 */
#include "PoolSystem/Runtime/Registry/SpawnPoolsDict.h"

#include "Base/Collections/Lists.h"
#include "Base/Text/Strings.h"
#include "Engine/Application/Application.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPool.h"

namespace Palomir
{

namespace
{

// Shared by `Keys` and `Values`; code in this class reads the map directly instead.
constexpr const char* k_NotOffered = "If you need this, please request it.";

} // namespace

void SpawnPoolsDict::Add(const Ref<SpawnPool>& spawnPool)
{
    // `TryAdd` leaves the first pool in place when the name is taken, and the early return keeps
    // the refused pool from being announced.
    if (!_pools.TryAdd(spawnPool->poolName, spawnPool))
    {
        EngineLog::Error(Format("A pool with the name '{0}' already exists. This should only happen if a SpawnPool "
                                "with this name is added to a scene twice.",
                                spawnPool->poolName));
        return;
    }
    // Called after the pool is stored, so a delegate can already find it by name. A name nobody
    // waits for yields an empty event.
    onCreatedDelegates.GetOrDefault(spawnPool->poolName)(spawnPool);
}

bool SpawnPoolsDict::Remove(const Ref<SpawnPool>& spawnPool)
{
    if (const Ref<SpawnPool>* registered = _pools.Find(spawnPool->poolName))
    {
        // Compares the pools themselves, not just their names. If pool B was refused because A
        // holds the same name, removing B returns false without a log entry and leaves A
        // registered.
        return *registered == spawnPool && _pools.Remove(spawnPool->poolName);
    }
    // Outside play a missing pool is no error, so the call reports success without logging.
    if (Application::isPlaying())
    {
        EngineLog::Error(Format("PoolManager: Unable to remove '{0}'. Pool not in PoolManager", spawnPool->poolName));
        return false;
    }
    return true;
}

void SpawnPoolsDict::AddOnCreatedDelegate(const std::string& poolName, OnCreatedDelegate createdDelegate)
{
    // Creates the event on first use of the name. A pool that registered earlier is not announced
    // to a delegate added now, so a caller who needs it has to look it up as well.
    onCreatedDelegates[poolName] += std::move(createdDelegate);
}

void SpawnPoolsDict::RemoveOnCreatedDelegate(std::string_view poolName, const OnCreatedDelegate& createdDelegate)
{
    // Searched with `Find`, not the index operator, so that an unknown name is reported and no
    // empty entry is created for it.
    auto* const delegates = onCreatedDelegates.Find(poolName);
    if (delegates == nullptr)
    {
        throw KeyError(Format("No OnCreatedDelegates found for pool name '{0}'.", poolName));
    }
    *delegates -= createdDelegate;
}

Ref<SpawnPool> SpawnPoolsDict::operator[](std::string_view poolName) const
{
    if (Ref<SpawnPool> pool = _pools.GetOrDefault(poolName))
    {
        return pool;
    }
    // The message lists the registered names, so a misspelt one can be spotted in the log.
    throw KeyError(Format("A Pool with the name '{0}' not found. \nPools={1}", poolName, ToString()));
}

bool SpawnPoolsDict::TryGetValue(std::string_view poolName, Ref<SpawnPool>& spawnPool) const
{
    // Overwrites the caller's reference even on a miss, leaving it null.
    spawnPool = _pools.GetOrDefault(poolName);
    return spawnPool != nullptr;
}

std::string SpawnPoolsDict::ToString() const
{
    return Format("[{0}]", Join(", ", _pools.Keys()));
}

void SpawnPoolsDict::ClearDespawned(int cullCount) const
{
    for (const Ref<SpawnPool>& pool : _pools.Values())
    {
        pool->ClearDespawned(cullCount);
    }
}

void SpawnPoolsDict::ForceClearDespawned(int cullCount, bool cullSelf, const PoolNames& cullSelfPoolNames) const
{
    for (const Ref<SpawnPool>& pool : _pools.Values())
    {
        // No list chooses every pool, while an empty list chooses none. With `cullSelf` true and a
        // list holding only "A", pool "A" receives true and pool "B" false, yet both are still
        // asked to clear their despawned instances.
        const bool isChosen = !cullSelfPoolNames || Engine::Contains(*cullSelfPoolNames, pool->poolName);
        pool->ForceClearDespawned(cullCount, cullSelf && isChosen);
    }
}

Ref<SpawnPool> SpawnPoolsDict::Create(std::string_view poolName, const Ref<Object>& owner)
{
    throw NotImplementedError("");
}

void SpawnPoolsDict::Destroy(std::string_view poolName)
{
    throw NotImplementedError("");
}

void SpawnPoolsDict::DestroyAll()
{
    throw NotImplementedError("");
}

void SpawnPoolsDict::Add(const std::string& key, const Ref<SpawnPool>& value)
{
    throw NotImplementedError(
        "SpawnPools add themselves to PoolManager.Pools when created, so there is no need to Add() them explicitly. "
        "Create pools using PoolManager.Pools.Create() or add a SpawnPool component to a GameObject.");
}

void SpawnPoolsDict::Add(const Entry& entry)
{
    // Forwards to the key and value overload, which throws, so both forms give the same
    // explanation.
    Add(entry.first, entry.second);
}

void SpawnPoolsDict::Set(const std::string& key, const Ref<SpawnPool>& value)
{
    throw NotImplementedError("Cannot set PoolManager.Pools[key] directly. SpawnPools add themselves to "
                              "PoolManager.Pools when created, so there is no need to set them explicitly. Create "
                              "pools using PoolManager.Pools.Create() or add a SpawnPool component to a GameObject.");
}

void SpawnPoolsDict::Remove(std::string_view key)
{
    throw NotImplementedError("SpawnPools can only be destroyed, not removed and kept alive outside of PoolManager. "
                              "There are only 2 legal ways to destroy a SpawnPool: Destroy the GameObject directly, if "
                              "you have a reference, or use PoolManager.Destroy(string poolName).");
}

void SpawnPoolsDict::Remove(const Entry& entry)
{
    // Reaches the overload that takes a name, which throws, and not the one that takes a pool.
    Remove(entry.first);
}

void SpawnPoolsDict::Clear()
{
    throw NotImplementedError("Use PoolManager.Pools.DestroyAll() instead.");
}

bool SpawnPoolsDict::Contains(const Entry& entry) const
{
    throw NotImplementedError("Use PoolManager.Pools.Contains(string poolName) instead.");
}

std::vector<std::string> SpawnPoolsDict::Keys() const
{
    throw NotImplementedError(k_NotOffered);
}

std::vector<Ref<SpawnPool>> SpawnPoolsDict::Values() const
{
    throw NotImplementedError(k_NotOffered);
}

void SpawnPoolsDict::CopyTo(std::span<Entry> array, int arrayIndex) const
{
    throw NotImplementedError("PoolManager.Pools cannot be copied");
}

} // namespace Palomir
