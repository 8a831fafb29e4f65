/*
 * Turns a pool name and an asset path into a pooled instance, with a load only when the spawn pool
 * lacks the template. A spawn either starts at once or waits in the request queue. `SpawnNow`
 * tries the pool's own template first and otherwise starts an asynchronous load, whose end leads
 * to `OnTemplateLoaded`. That registers a template pool, which takes over the asset handle, and
 * spawns from it. Both successful paths end in `Deliver`, which wraps the instance and hands it to
 * the callback.
 */
#include "PoolSystem/Runtime/Loading/AssetPoolLoader.h"

#include "AssetPackage/AssetPackages.h"

namespace Palomir
{

namespace
{

/// Empty when the pool's limit refuses an instance.
Ref<Transform> SpawnAsAuthored(SpawnPool& spawnPool, const Ref<Transform>& template_)
{
    Ref<Transform> instance = spawnPool.Spawn(template_, template_->localPosition(), template_->localRotation());
    if (instance)
    {
        // `Spawn` is given only a position and a rotation, so the scale is set here; otherwise a
        // reused instance could keep the scale its last user gave it.
        instance->setLocalScale(template_->localScale());
    }
    return instance;
}

void Deliver(const Ref<SpawnPool>& spawnPool, const Ref<Transform>& instance, const LoadSpawnPoolCallback& callback,
             const Value& userData)
{
    // The wrapper is made even when nobody is left to receive it, because its `Despawn` is the way
    // the instance goes back to the pool.
    const Ref<PooledAsset> asset = instance ? spawnPool->pooledAssetCreator(spawnPool, instance) : nullptr;
    if (callback)
    {
        callback(asset, userData);
    }
    else if (asset)
    {
        asset->Despawn();
    }
}

} // namespace

HashSet<std::string>& AssetPoolLoader::s_SpawnPoolHasRuntimeCache()
{
    return Immortal<HashSet<std::string>, AssetPoolLoader>();
}

void AssetPoolLoader::SpawnSceneObject(std::string_view poolName, std::string_view assetName,
                                       const LoadSpawnPoolCallback& callback, const Value& userData,
                                       std::uint32_t priority)
{
    // Without the queue the callback may run inside this call, if the template is already there;
    // with it, the call only enqueues.
    if (AssetPoolLoadRequest::instantiateHitMaxCount <= 0)
    {
        SpawnNow(poolName, assetName, callback, userData, priority);
        return;
    }
    AssetPoolLoadRequestProcessor::Instance()->AddRequest(
        AssetPoolLoadRequest::Create(poolName, assetName, callback, userData, priority));
}

void AssetPoolLoader::SpawnSceneObject(const Ref<AssetPoolLoadRequest>& request)
{
    SpawnNow(request->poolname, request->assetName, request->callback, request->userData, request->prority);
}

void AssetPoolLoader::SpawnNow(std::string_view poolName, std::string_view assetName,
                               const LoadSpawnPoolCallback& callback, const Value& userData, std::uint32_t priority)
{
    // Counted before the outcome is known. Two spawns of a new asset that both start before its
    // load ends give a total of 2 with 0 saved; a third one after the load makes it 3 and 1.
    ++totalSpawn;
    if (CreateFromExistsTemplatePool(userData, poolName, assetName, callback))
    {
        ++savedByTemplatePool;
        return;
    }
    const auto handle = AssetPackages::defaultPackage()->LoadAssetAsync<SceneObject>(std::string(assetName), priority);
    handle->callbackOnlyOnce = true;
    // The names are copied because the views may point into a request that is recycled before the
    // load ends.
    handle->OnCompleted(
        [pool = std::string(poolName), asset = std::string(assetName), callback,
         userData](const Ref<AssetHandle>& loaded) { OnTemplateLoaded(loaded, pool, asset, callback, userData); });
}

void AssetPoolLoader::OnTemplateLoaded(const Ref<AssetHandle>& handle, std::string_view poolName,
                                       const std::string& assetName, const LoadSpawnPoolCallback& callback,
                                       const Value& userData)
{
    bool isHandleKept = false;
    // Covers every way out, including an exception from the pool lookup: the handle is released
    // unless a template pool has taken it.
    const ScopeExit releaseUnlessKept([&] {
        if (!isHandleKept)
        {
            handle->Release();
        }
    });

    const Ref<SceneObject> loaded = handle->GetAssetObject<SceneObject>();
    if (!loaded)
    {
        EngineLog::Error(Format("unable to spawn {0}", assetName));
        return;
    }
    const Ref<SpawnPool> spawnPool = GetSpawnPool(poolName);
    // When two loads of one asset overlap, the second finds the name taken, gets nothing back here
    // and lets its handle go. The spawn below therefore uses the registered template, not the one
    // just loaded.
    isHandleKept = CreateTemplatePool(spawnPool, assetName, loaded->transform(), handle) != nullptr;
    Deliver(spawnPool, SpawnAsAuthored(*spawnPool, spawnPool->templates[assetName]), callback, userData);
}

bool AssetPoolLoader::CreateFromExistsTemplatePool(const Value& userData, std::string_view poolName,
                                                   std::string_view templateName, const LoadSpawnPoolCallback& callback)
{
    const Ref<SpawnPool> spawnPool = GetSpawnPool(poolName);
    Ref<Transform> template_;
    if (!spawnPool->GetTemplate(templateName, template_))
    {
        return false;
    }
    const Ref<Transform> instance = SpawnAsAuthored(*spawnPool, template_);
    // Compared first, so that a reused instance costs no new text.
    if (instance && instance->name() != templateName)
    {
        instance->setName(std::string(templateName));
    }
    Deliver(spawnPool, instance, callback, userData);
    // True even if the limit refused an instance: the callback has then had its empty answer, and
    // false would make `SpawnNow` start a needless load.
    return true;
}

Ref<TemplatePool> AssetPoolLoader::CreateTemplatePool(const Ref<SpawnPool>& spawnPool, const std::string& templateName,
                                                      const Ref<Transform>& template_, const Ref<AssetHandle>& handle)
{
    // Checked before the handle is touched, so that a refusal leaves its ownership with the
    // caller.
    if (spawnPool->templates.ContainsKey(templateName))
    {
        return nullptr;
    }
    Ref<TemplatePool> templatePool = spawnPool->templatePoolCreator(template_);
    templatePool->templatePoolName = templateName;
    spawnPool->SetupTemplatePool(templatePool);
    templatePool->SetAssetRef(handle);
    spawnPool->CreateTemplatePool(templatePool);
    return templatePool;
}

void AssetPoolLoader::ClearCache(std::string_view poolName)
{
    GetSpawnPool(poolName)->ClearRuntimeTemplatePoolConfigOfTemplate();
}

void AssetPoolLoader::ClearAllCache()
{
    for (const std::string& poolName : s_SpawnPoolHasRuntimeCache())
    {
        ClearCache(poolName);
    }
    // The names are dropped only after the loop, since clearing the set inside it would invalidate
    // the iteration.
    s_SpawnPoolHasRuntimeCache().clear();
}

} // namespace Palomir
