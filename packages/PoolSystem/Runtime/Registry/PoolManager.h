#pragma once

#include "PoolSystem/Runtime/Registry/SpawnPoolsDict.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPool.h"

namespace Palomir
{

/// Finds the spawn pools by name, and releases their memory. A release never touches an instance that is out.
class PoolManager
{
public:
    static SpawnPoolsDict& Pools();

    /// Raises `KeyError`.
    static Ref<SpawnPool> GetSpawnPool(std::string_view poolName);

    /// See `SpawnPoolsDict`. Only a negative count releases anything.
    static void ClearDespawned(int cullCount);
    static void ForceClearDespawned(int cullCount, bool cullSelf,
                                    const SpawnPoolsDict::PoolNames& cullSelfPoolNames = {});

    /// Takes that many of the template pools that were spawned from longest ago, and clears the self-culling ones.
    static void SearchOldTemplatePoolAndClear(int releaseCount);

private:
    static bool SortTemplatePoolByTime(const Ref<TemplatePool>& a, const Ref<TemplatePool>& b);
    static void CollectReleasePools(std::vector<Ref<TemplatePool>>& releasePools);

    /// Storage for the search; empty between searches.
    static std::vector<Ref<TemplatePool>>& s_ReleasePools();
    static constexpr auto s_LastSpawnTimeComparison = &SortTemplatePoolByTime;
};

} // namespace Palomir
