/*
 * Keeps one pooled instance for an owner that may change its mind while loads are running. Each
 * request gets a number that travels with it as callback data, and `OnSpawnResult` brings the
 * answer back to the spawner. An answer with an outdated number is despawned; the current one
 * replaces the former instance.
 */
#include "PoolSystem/Runtime/Loading/SceneObjectSpawner.h"

#include "Base/Reflection/Reflect.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoader.h"

#include <limits>

namespace Palomir
{

PMR_REFLECT_ENUM(SceneObjectSpawnerAbstract::SpawnerState, None, Loading, Done);

namespace
{

void DespawnIfAny(const Ref<PooledAsset>& asset)
{
    if (asset)
    {
        asset->Despawn();
    }
}

} // namespace

const Ref<ObjectPool<SceneObjectSpawnerCallbackData>>& SceneObjectSpawnerCallbackData::s_Pool()
{
    return StaticObjectPool<SceneObjectSpawnerCallbackData, std::numeric_limits<int>::max()>();
}

Ref<SceneObjectSpawnerCallbackData> SceneObjectSpawnerCallbackData::Get(Ref<Object> target, int requestId)
{
    Ref<SceneObjectSpawnerCallbackData> data = ObjectPoolExtensions::Get(s_Pool());
    data->target = std::move(target);
    data->requestId = requestId;
    return data;
}

void SceneObjectSpawnerCallbackData::Recycle()
{
    // Drops the reference to the spawner, which the data has kept alive until its answer came.
    target = nullptr;
    requestId = 0;
    s_Pool()->Recycle(this);
}

void SceneObjectSpawnerAbstract::RequestSpawn(std::string_view poolName, std::string_view path)
{
    if (path == assetPath)
    {
        return;
    }
    // State, path and number are set before the spawn call, since the answer can arrive inside it
    // when queueing is off.
    spawnerState = SpawnerState::Loading;
    assetPath = path;
    m_RequestId = ++s_GlobalRequestId;
    AssetPoolLoader::SpawnSceneObject(poolName, path, &OnSpawnResult,
                                      SceneObjectSpawnerCallbackData::Get(this, m_RequestId));
}

void SceneObjectSpawnerAbstract::OnSpawnResult(const Ref<PooledAsset>& asset, const Value& userData)
{
    const auto data = userData.Get<Ref<SceneObjectSpawnerCallbackData>>();
    data->target.Cast<SceneObjectSpawnerAbstract>()->OnSpawnSceneObject(asset, data);
    data->Recycle();
}

void SceneObjectSpawnerAbstract::OnSpawnSceneObject(const Ref<PooledAsset>& asset,
                                                    const Ref<SceneObjectSpawnerCallbackData>& data)
{
    spawnerState = SpawnerState::Done;
    // If one asset was asked for as number 7 and another as number 8, answer 7 is despawned here
    // whenever it comes, and 8 is kept.
    if (data->requestId != m_RequestId)
    {
        DespawnIfAny(asset);
        return;
    }
    // A pool at its limit may have taken the former instance back to serve this very request.
    const Ref<PooledAsset> oldAsset = m_PooledAsset != asset ? m_PooledAsset : nullptr;
    // The new instance is in use before the old one goes. The local reference is needed because
    // this step overwrites the member.
    OnSpawnSceneObject_Impl(asset, data);
    RecycleOldAsset(oldAsset);
}

void SceneObjectSpawnerAbstract::RecycleOldAsset(const Ref<PooledAsset>& oldAsset)
{
    DespawnIfAny(oldAsset);
}

void SceneObjectSpawnerAbstract::Despawn()
{
    // The counter hands out 1 first, so 0 matches no request under way. Clearing the path lets the
    // same asset be asked for again.
    m_RequestId = 0;
    assetPath.clear();
    spawnerState = SpawnerState::None;
    DespawnIfAny(std::exchange(m_PooledAsset, nullptr));
}

void SceneObjectSpawner::OnSpawnSceneObject_Impl(const Ref<PooledAsset>& asset,
                                                 const Ref<SceneObjectSpawnerCallbackData>& data)
{
    m_PooledAsset = asset;
    // The guard keeps an error in the callback from skipping the recycling of the old instance,
    // which follows in the caller.
    Guard([&] { onSpawnSceneObjectCallback.InvokeIfSet(asset); });
}

} // namespace Palomir
