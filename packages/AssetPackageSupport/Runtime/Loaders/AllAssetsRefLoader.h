#pragma once

#include "AssetPackageSupport/Runtime/Loaders/CallbackLoader.h"

namespace Palomir
{

/// The pooled loader of everything in the bundle that an asset lies in, or of everything below a folder.
class AllAssetsRefLoader final : public PooledLoader<AllAssetsRefLoader, CallbackLoader<AllAssetsHandle>>
{
public:
    bool IsValid() const override { return onAssetLoaded != nullptr; }

    Action<const std::vector<Ref<EngineObject>>&> onAssetLoaded;

protected:
    Ref<AllAssetsHandle> StartLoad(ResourcePackage& package, const std::string& assetPath) override;
    void Deliver(const Ref<AllAssetsHandle>& handle) override;
    void ClearCallbacks() override { onAssetLoaded = nullptr; }
};

} // namespace Palomir
