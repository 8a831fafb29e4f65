/*
 * Pools are made on demand: a miss in the dictionary starts a load, and its completion creates the
 * pool for later calls to find. The entry in `m_Loaded` keeps the template's handle and also
 * blocks a second load of that path, even after a failure, until `OnDestroy` clears it.
 */
#include "AssetPackageSupport/Runtime/Handles/LazyTransformSpawnPool.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Text/Format.h"

namespace Palomir
{

Ref<PmrTransformSpawnPool> LazyTransformSpawnPool::GetSpawnPool(const std::string& assetPath)
{
    Ref<PmrTransformSpawnPool> pool;
    if (!m_SpawnPoolDictionary->TryGetValue(assetPath, pool) && !m_Loaded.Contains(assetPath))
    {
        const Ref<AssetHandle> handle = AssetPackageInterface::LoadAssetAsync<SceneObject>(assetPath);
        handle->callbackOnlyOnce = true;
        m_Loaded.Add(assetPath, New<AssetHandleHolder>(handle));
        handle->OnCompleted(Bind(this, &LazyTransformSpawnPool::OnTemplateLoaded));
    }
    // Still empty if the completion ran inside `OnCompleted`, since the dictionary is not asked
    // again.
    return pool;
}

void LazyTransformSpawnPool::OnDestroy()
{
    // The old dictionary would go on leading to its recycled pools.
    std::exchange(m_SpawnPoolDictionary, New<PmrTransformSpawnPoolDictionary>())->OnDestroy();
    for (const auto& [assetPath, holder] : std::exchange(m_Loaded, {}))
    {
        holder->Release();
    }
}

void LazyTransformSpawnPool::OnTemplateLoaded(const Ref<AssetHandle>& handle)
{
    if (const auto template_ = handle->GetAssetObject<SceneObject>())
    {
        m_SpawnPoolDictionary->Create(handle->assetPath(), template_, template_);
    }
    else
    {
        EngineLog::Error(Format("Could not load the template {0}: {1}", handle->assetPath(), handle->lastError()));
    }
}

} // namespace Palomir
