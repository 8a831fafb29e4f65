#pragma once

#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"
#include "Base/Collections/HashMap.h"
#include "Core/Runtime/SpawnPools/PmrTransformSpawnPoolDictionary.h"

namespace Palomir
{

/// Spawn pools by asset path, each made when its template has been loaded from the default package. Its owner calls
/// `OnDestroy`; if it ends without that, `PmrMainThreadDisposeQueue` releases the templates.
class LazyTransformSpawnPool final : public virtual Object
{
public:
    /// Empty until the template is loaded, which the first call for a path starts. A failed load is logged once, and
    /// that path never gets a pool.
    Ref<PmrTransformSpawnPool> GetSpawnPool(const std::string& assetPath);

    /// Recycles the pools and releases their templates.
    void OnDestroy();

private:
    void OnTemplateLoaded(const Ref<AssetHandle>& handle);

    Ref<PmrTransformSpawnPoolDictionary> m_SpawnPoolDictionary = New<PmrTransformSpawnPoolDictionary>();
    HashMap<std::string, Ref<AssetHandleHolder>> m_Loaded;
};

} // namespace Palomir
