#include "AssetPackageSupport/Runtime/Loaders/AllAssetsRefLoader.h"

namespace Palomir
{

Ref<AllAssetsHandle> AllAssetsRefLoader::StartLoad(ResourcePackage& package, const std::string& assetPath)
{
    return package.LoadAllAssetsAsync(assetPath);
}

void AllAssetsRefLoader::Deliver(const Ref<AllAssetsHandle>& handle)
{
    SetRefHandleOnLoadCompeled(handle);
    onAssetLoaded(std::vector(handle->allAssetObjects())); // A copy, since the callback may release and unload them.
}

} // namespace Palomir
