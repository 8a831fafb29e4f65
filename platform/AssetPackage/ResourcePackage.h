#pragma once

#include "AssetPackage/Handles.h"
#include "AssetPackage/Operations/DownloaderOperation.h"
#include "AssetPackage/Operations/ManifestOperations.h"
#include "AssetPackage/PackageParameters.h"
#include "Base/Reflection/Type.h"
#include "Engine/Scenes/Scene.h"

namespace Engine
{

class ResourceManager;

/// A named, versioned set of content: initialise it, bring its manifest up to date, then load by asset path. Packages
/// are made and owned by `AssetPackages`.
///
/// Operations and loads never raise: they fail and say why, also when the package is not initialised. Every load gives
/// a handle, which its taker must release. A bundle that is not on the device is fetched first, which makes a
/// synchronous load block on the network.
class ResourcePackage final : public virtual Object
{
public:
    static constexpr int k_DefaultTimeout = 60;

    /// Raises `ArgumentError` for a name that is empty or holds a separator or "..".
    explicit ResourcePackage(std::string packageName);

    const std::string& packageName() const { return m_PackageName; }
    OperationStatus initializeStatus() const;
    /// The current manifest's; empty while there is none.
    std::string packageVersion() const;

    /// A further call answers the same operation, unless that has failed or the package was destroyed since.
    Ref<InitializationOperation> InitializeAsync(PackageParameters parameters);
    /// Fails what is under way, releases every handle and unloads everything. The package can be initialised again.
    Ref<PackageOperation> DestroyAsync();
    /// The same within the call.
    void DestroyNow();

    /// The time after the address defeats caches on the way. Timeouts are in seconds, per host.
    Ref<RequestPackageVersionOperation> RequestPackageVersionAsync(bool appendTimeTicks = true,
                                                                   int timeout = k_DefaultTimeout);
    /// An empty version keeps the current manifest, and fails only when there is none.
    Ref<UpdatePackageManifestOperation> UpdatePackageManifestAsync(std::string packageVersion,
                                                                   int timeout = k_DefaultTimeout);
    Ref<PackageOperation> ClearUnusedCacheFilesAsync();

    /// A downloader for what is missing of everything, of the bundles with any of the tags, or of the named bundles,
    /// with their dependencies. Without a manifest they raise `InvalidOperationError`; an unknown name, `KeyError`.
    Ref<DownloaderOperation> CreateResourceDownloader(int downloadingMaxNum, int failedTryAgain);
    Ref<DownloaderOperation> CreateResourceDownloader(const std::vector<std::string>& tags, int downloadingMaxNum,
                                                      int failedTryAgain);
    Ref<DownloaderOperation> CreateDownloaderByBundleNames(const std::vector<std::string>& bundleNames,
                                                           int downloadingMaxNum, int failedTryAgain);

    /// Whether the current manifest lists the asset.
    bool ContainsAsset(std::string_view location) const;

    /// The file's first object of the type: of an image, its texture or its sprite. It fails when there is none.
    Ref<AssetHandle> LoadAssetAsync(std::string location, const Type& type, std::uint32_t priority = 0);
    /// All the file's objects of the type.
    Ref<SubAssetsHandle> LoadSubAssetsAsync(std::string location, const Type& type, std::uint32_t priority = 0);
    /// All the objects of the type in the file's bundle. For the path of a folder, which no asset has, those of every
    /// file below it, from whichever bundles hold them, in the order of their paths.
    Ref<AllAssetsHandle> LoadAllAssetsAsync(std::string location, const Type& type, std::uint32_t priority = 0);
    Ref<RawFileHandle> LoadRawFileAsync(std::string location, std::uint32_t priority = 0);
    /// With `suspendLoad` it stops, at a progress of 0.9, until `SceneHandle::UnSuspend`.
    Ref<SceneHandle> LoadSceneAsync(std::string location, LoadSceneMode mode = LoadSceneMode::Single,
                                    bool suspendLoad = false, std::uint32_t priority = 0);

    template <class T = EngineObject>
    Ref<AssetHandle> LoadAssetAsync(std::string location, std::uint32_t priority = 0)
    {
        return LoadAssetAsync(std::move(location), TypeOf<T>(), priority);
    }

    template <class T = EngineObject>
    Ref<SubAssetsHandle> LoadSubAssetsAsync(std::string location, std::uint32_t priority = 0)
    {
        return LoadSubAssetsAsync(std::move(location), TypeOf<T>(), priority);
    }

    template <class T = EngineObject>
    Ref<AllAssetsHandle> LoadAllAssetsAsync(std::string location, std::uint32_t priority = 0)
    {
        return LoadAllAssetsAsync(std::move(location), TypeOf<T>(), priority);
    }

    template <class T = EngineObject>
    Ref<AssetHandle> LoadAssetSync(std::string location)
    {
        return Complete(LoadAssetAsync<T>(std::move(location)));
    }

    template <class T = EngineObject>
    Ref<SubAssetsHandle> LoadSubAssetsSync(std::string location)
    {
        return Complete(LoadSubAssetsAsync<T>(std::move(location)));
    }

    template <class T = EngineObject>
    Ref<AllAssetsHandle> LoadAllAssetsSync(std::string location)
    {
        return Complete(LoadAllAssetsAsync<T>(std::move(location)));
    }

    Ref<RawFileHandle> LoadRawFileSync(std::string location);

    /// One unload pass: destroys the providers without handles, then the bundle loaders that nothing references, and
    /// answers how many loaders that were. The bundles that those depended on are left for the next pass.
    int LoopUnloadUnusedSync();
    /// Destroys one asset now, unless a handle or another asset still keeps it. Its bundle stays until the next pass.
    void UnloadAssetIfUnused(std::string_view location);
    int loadedBundleCount() const;

private:
    template <class Handle>
    static Ref<Handle> Complete(Ref<Handle> handle)
    {
        handle->WaitForAsyncComplete();
        return handle;
    }

    void Reset(PackageParameters parameters);

    std::string m_PackageName;
    Ref<PackageStore> m_Store;
    Ref<ResourceManager> m_Resources;
    Ref<InitializationOperation> m_Initialization;
};

} // namespace Engine
