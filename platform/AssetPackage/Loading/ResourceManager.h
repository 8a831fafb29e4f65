#pragma once

#include "AssetPackage/Loading/BundleLoader.h"
#include "AssetPackage/Loading/Provider.h"

namespace Engine
{

/// One package's bundle loaders, and through them its providers. What was loaded under an earlier manifest stays valid
/// until it is unloaded, but a new load gets it only if neither its bundle nor a dependency has changed.
class ResourceManager final : public virtual Object
{
public:
    explicit ResourceManager(Ref<PackageStore> store) : m_Store(std::move(store)) {}

    /// The provider that serves the request already, or a new one. It never raises: the provider fails instead.
    Ref<Provider> Provide(const LoadRequest& request, std::uint32_t priority);

    /// One unload pass; answers how many bundle loaders it destroyed.
    int UnloadUnused();
    void UnloadAssetIfUnused(std::string_view assetPath);
    void UnloadAll();

    int loaderCount() const { return static_cast<int>(m_Loaders.size()); }

private:
    Ref<Provider> FindOrStartProvider(const LoadRequest& request, std::uint32_t priority);
    /// The one loader of the asset's bundle, or for a load of all assets of a folder (`isFolder`) those of every bundle
    /// that holds an asset below it. Raises `FileNotFoundError` when there is none.
    std::vector<Ref<BundleLoader>> FindOrStartLoaders(const LoadRequest& request, bool& isFolder);
    Ref<BundleLoader> FindOrStartLoader(const BundleInfo& bundle);
    void FollowManifest();
    bool IsListed(const Ref<BundleLoader>& loader) const;

    Ref<PackageStore> m_Store;
    Ref<PackageManifest> m_Manifest;                         ///< The one that the table agrees with.
    std::vector<Ref<BundleLoader>> m_Loaders;                ///< All of them, each after its dependencies.
    HashMap<std::string, Ref<BundleLoader>> m_LoadersByName; ///< Those that new loads may use.
    std::vector<Ref<BundleLoader>> m_LoadersToDestroy;
    bool m_IsUnloading = false;
};

} // namespace Engine
