#pragma once

#include "Base/Reflection/Value.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// A holder of at most one pooled instance.
class ISceneObjectSpawner : public virtual Object
{
public:
    virtual bool isReady() const = 0;
    virtual Ref<PooledAsset> pooledAsset() const = 0;
    virtual void Despawn() = 0;
};

/// Says which request of which spawner a spawn answers. Do not use it after `Recycle`.
class SceneObjectSpawnerCallbackData final : public virtual Object
{
public:
    static Ref<SceneObjectSpawnerCallbackData> Get(Ref<Object> target, int requestId);
    void Recycle();

    Ref<Object> target;
    int requestId = 0;

private:
    static const Ref<ObjectPool<SceneObjectSpawnerCallbackData>>& s_Pool();
};

/// Shows one asset at a time, and may switch while a load is under way: only the answer to its latest request stays,
/// and the former instance is kept until that has come. Its owner calls `Despawn` before dropping it.
class SceneObjectSpawnerAbstract : public ISceneObjectSpawner
{
public:
    enum class SpawnerState
    {
        None = 0,
        Loading = 1,
        Done = 2, ///< Some answer has come, if only a stale one.
    };

    bool isReady() const override { return m_PooledAsset != nullptr; }
    Ref<PooledAsset> pooledAsset() const override { return m_PooledAsset; }

    /// Gives the instance back, and makes every request under way stale.
    void Despawn() override;

    /// Takes the answer to a request; the asset is empty when the pool's limit refused one.
    virtual void OnSpawnSceneObject(const Ref<PooledAsset>& asset, const Ref<SceneObjectSpawnerCallbackData>& data);

    SpawnerState spawnerState = SpawnerState::None;
    std::string assetPath; ///< Of the latest request.

protected:
    /// Asks the pool for the asset, unless that is the one asked for last.
    void RequestSpawn(std::string_view poolName, std::string_view path);

    /// Takes the answer to the latest request into use.
    virtual void OnSpawnSceneObject_Impl(const Ref<PooledAsset>& asset,
                                         const Ref<SceneObjectSpawnerCallbackData>& data) = 0;
    /// Is given the instance that the answer replaces, if there was one.
    virtual void RecycleOldAsset(const Ref<PooledAsset>& oldAsset);

    Ref<PooledAsset> m_PooledAsset;

private:
    static void OnSpawnResult(const Ref<PooledAsset>& asset, const Value& userData);

    static inline int s_GlobalRequestId = 0;
    int m_RequestId = 0; ///< 0 while none is wanted.
};

/// A spawner that takes its instances from one pool and reports each to a callback.
class SceneObjectSpawner : public SceneObjectSpawnerAbstract
{
public:
    /// Nothing when the path is the one asked for last.
    void StartSpawnRequest(std::string_view path) { RequestSpawn(poolName, path); }

    Action<const Ref<PooledAsset>&> onSpawnSceneObjectCallback; ///< Its errors are logged.
    std::string poolName;

protected:
    void OnSpawnSceneObject_Impl(const Ref<PooledAsset>& asset,
                                 const Ref<SceneObjectSpawnerCallbackData>& data) override;
};

} // namespace Palomir
