/*
 * Gives static access to one shared registry of spawn pools and trims their memory, either across
 * all pools or by age. The age search gathers template pools from the registry, sorts them by last
 * spawn time and clears from the oldest end. It works in a list that is kept between searches to
 * save allocations.
 */
#include "PoolSystem/Runtime/Registry/PoolManager.h"

#include "Base/Collections/Lists.h"

namespace Palomir
{

SpawnPoolsDict& PoolManager::Pools()
{
    return Immortal<SpawnPoolsDict, PoolManager>();
}

std::vector<Ref<TemplatePool>>& PoolManager::s_ReleasePools()
{
    return Immortal<std::vector<Ref<TemplatePool>>, PoolManager>();
}

Ref<SpawnPool> PoolManager::GetSpawnPool(std::string_view poolName)
{
    Ref<SpawnPool> pool;
    if (!Pools().TryGetValue(poolName, pool))
    {
        throw KeyError(Format("GetSpawnPool unable to find SpawnPool {0}", poolName));
    }
    return pool;
}

void PoolManager::ClearDespawned(int cullCount)
{
    Pools().ClearDespawned(cullCount);
}

void PoolManager::ForceClearDespawned(int cullCount, bool cullSelf, const SpawnPoolsDict::PoolNames& cullSelfPoolNames)
{
    Pools().ForceClearDespawned(cullCount, cullSelf, cullSelfPoolNames);
}

void PoolManager::SearchOldTemplatePoolAndClear(int releaseCount)
{
    // Borrowed, so that a destroy delegate may start a search of its own.
    std::vector<Ref<TemplatePool>> releasePools = std::exchange(s_ReleasePools(), {});
    CollectReleasePools(releasePools);
    // Oldest first, with ties left in the order they were collected.
    StableSort(releasePools, s_LastSpawnTimeComparison);
    for (int index = 0; index < std::min(releaseCount, CountOf(releasePools)); ++index)
    {
        // The count covers pools looked at, not pools cleared. With a `releaseCount` of 2 and last
        // spawn times 5, 9 and 12, only the pools at 5 and 9 are considered; if the one at 5 does
        // not cull itself, just the one at 9 is cleared.
        if (TemplatePool& pool = *At(releasePools, index); pool.cullSelfWhenEmpty)
        {
            pool.DOClearDespawnedImmediate();
        }
    }
    // Drops the references, so that the stored list keeps its capacity but holds no template pool
    // alive.
    releasePools.clear();
    s_ReleasePools() = std::move(releasePools);
}

void PoolManager::CollectReleasePools(std::vector<Ref<TemplatePool>>& releasePools)
{
    // A time of zero marks a template pool as not yet spawned from, and such a pool is passed
    // over.
    const auto wasSpawnedFrom = [](const Ref<TemplatePool>& pool) { return pool->lastSpawnTime() > 0.0f; };
    for (const auto& [name, spawnPool] : Pools())
    {
        if (!spawnPool->dontGC)
        {
            std::ranges::copy_if(spawnPool->templatePools(), std::back_inserter(releasePools), wasSpawnedFrom);
        }
    }
}

bool PoolManager::SortTemplatePoolByTime(const Ref<TemplatePool>& a, const Ref<TemplatePool>& b)
{
    return a->lastSpawnTime() < b->lastSpawnTime();
}

} // namespace Palomir
