#pragma once

#include "Base/Reflection/Value.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"
#include "PoolSystem/Runtime/Loading/FrameBudgetQueue.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Palomir
{

/// Receives a spawned instance, or none when the pool's limit refused one, and the caller's own data.
using LoadSpawnPoolCallback = Action<const Ref<PooledAsset>&, const Value&>;

/// A pooled spawn that waits for its turn. Do not use it after `Recycle`.
class AssetPoolLoadRequest final : public virtual Object
{
public:
    /// The most requests started in a frame; with 0 or less spawns are not queued at all.
    static inline int instantiateHitMaxCount = 4;
    /// The milliseconds after which a frame starts no further one.
    static inline int instantiateHitMaxTime = 50;

    static Ref<AssetPoolLoadRequest> Create(std::string_view poolname, std::string_view assetName,
                                            LoadSpawnPoolCallback callback, Value userData, std::uint32_t prority);

    void Execute();
    void Recycle();

    std::string poolname;
    std::string assetName;
    LoadSpawnPoolCallback callback;
    Value userData;
    std::uint32_t prority = 0; ///< Of the template's load, if one is needed.

private:
    static const Ref<ObjectPool<AssetPoolLoadRequest>>& s_Pool();
};

/// Starts the queued spawn requests, within the limits of `AssetPoolLoadRequest`.
class AssetPoolLoadRequestProcessor : public SingletonBehaviour<AssetPoolLoadRequestProcessor>
{
public:
    void AddRequest(Ref<AssetPoolLoadRequest> request) { m_Requests.Enqueue(std::move(request)); }

protected:
    void Update() override;

private:
    FrameBudgetQueue<AssetPoolLoadRequest> m_Requests;
};

} // namespace Palomir
