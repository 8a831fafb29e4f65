#pragma once

#include "AssetPackageSupport/Runtime/Loaders/CallbackLoader.h"

namespace Palomir
{

/// The pooled loader of all the `T` objects of one file, such as the sprites of a sheet.
template <class T>
class SubAssetsRefLoader final : public PooledLoader<SubAssetsRefLoader<T>, CallbackLoader<SubAssetsHandle>>
{
public:
    bool IsValid() const override { return onAssetLoaded != nullptr; }

    Action<const std::vector<Ref<T>>&> onAssetLoaded;

protected:
    Ref<SubAssetsHandle> StartLoad(ResourcePackage& package, const std::string& assetPath) override
    {
        return package.LoadSubAssetsAsync<T>(assetPath);
    }

    void Deliver(const Ref<SubAssetsHandle>& handle) override
    {
        this->SetRefHandleOnLoadCompeled(handle);
        onAssetLoaded(handle->GetSubAssetObjects<T>());
    }

    void ClearCallbacks() override { onAssetLoaded = nullptr; }
};

} // namespace Palomir
