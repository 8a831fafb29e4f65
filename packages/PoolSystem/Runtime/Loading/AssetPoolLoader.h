#pragma once

#include "AssetPackage/Handles.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoadRequest.h"
#include "PoolSystem/Runtime/Registry/PoolManager.h"

namespace Palomir
{

/// Spawns by asset path from a named spawn pool, and loads the template from the default package when the pool does not
/// have it yet. The template pool then keeps the asset until it is culled.
class AssetPoolLoader
{
public:
    /// The spawns started, and those among them that needed no load.
    static inline int totalSpawn = 0;
    static inline int savedByTemplatePool = 0;

    /// The spawn pools that `ClearAllCache` resets; the game adds them.
    static HashSet<std::string>& s_SpawnPoolHasRuntimeCache();

    /// Queues a spawn at the template's own pose and scale. An unknown pool name raises `KeyError` when its turn comes.
    /// A failed load is logged and never calls back. An instance whose callback has lost its object is despawned.
    static void SpawnSceneObject(std::string_view poolName, std::string_view assetName,
                                 const LoadSpawnPoolCallback& callback, const Value& userData = {},
                                 std::uint32_t priority = 0);
    /// Starts a request now.
    static void SpawnSceneObject(const Ref<AssetPoolLoadRequest>& request);

    /// Spawns within the call if the pool has the template, and answers whether it had.
    static bool CreateFromExistsTemplatePool(const Value& userData, std::string_view poolName,
                                             std::string_view templateName, const LoadSpawnPoolCallback& callback);

    static Ref<SpawnPool> GetSpawnPool(std::string_view poolName) { return PoolManager::GetSpawnPool(poolName); }

    /// Adds a template pool that takes over the handle. Empty, with the handle still the caller's, when the name is
    /// taken.
    static Ref<TemplatePool> CreateTemplatePool(const Ref<SpawnPool>& spawnPool, const std::string& templateName,
                                                const Ref<Transform>& template_, const Ref<AssetHandle>& handle);

    /// Takes the pool's templates back to its default settings.
    static void ClearCache(std::string_view poolName);
    static void ClearAllCache();

    /// The loader's part of a debug report, which is empty: the pools hold all the state.
    static void ToStringBuilder(std::string& builder, std::string_view tab) {}

private:
    static void SpawnNow(std::string_view poolName, std::string_view assetName, const LoadSpawnPoolCallback& callback,
                         const Value& userData, std::uint32_t priority);
    static void OnTemplateLoaded(const Ref<AssetHandle>& handle, std::string_view poolName,
                                 const std::string& assetName, const LoadSpawnPoolCallback& callback,
                                 const Value& userData);
};

} // namespace Palomir
