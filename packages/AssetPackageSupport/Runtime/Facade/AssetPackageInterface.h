#pragma once

#include "AssetPackage/AssetPackages.h"
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInitializePackageParameters.h"
#include "AssetPackageSupport/Runtime/Facade/RemoteServices.h"
#include "AssetPackageSupport/Runtime/Operations/AsyncOperationDownloaderProxy.h"
#include "AssetPackageSupport/Runtime/Operations/AsyncOperationProxy.h"
#include "Base/Collections/OrderedMap.h"

#include <optional>

namespace Palomir
{

/// The framework's way to the asset package. Start-up goes: set the parameters, `Initialize`, `SetDefaultPackage`,
/// `InitPackage`, `UpdateVersion`, `UpdateManifest`; then everything loads through it. Main thread only.
class AssetPackageInterface
{
public:
    class ApplicationEventListener;

    using Parameters = AssetPackageInitializePackageParameters;
    using FinishAction = AsyncOperationProxy::FinishAction;
    using ProgressAction = AsyncOperationProxy::ProgressAction;

    static constexpr const char* DefaultPackage = "DefaultPackage";

    /// Set by whoever has seen the package's initialisation succeed, and never cleared.
    static inline bool isReady = false;

    /// The defaults, until they are set.
    static Ref<Parameters> initializePackageParameters();
    static Ref<RemoteServices> remoteServices();
    /// The package of the last `SetDefaultPackage`; empty before that.
    static Ref<ResourcePackage> currentPackage();

    /// The name of this platform's folder on the content servers: "Android", "iOS", "WebGL" or "PC".
    static std::string GetPlatformName();

    /// Starts the asset-package manager, with a time budget in milliseconds per frame.
    static void Initialize(int operationSystemMaxTimeSlice);

    /// Reads the record, applies it and returns it. The empty text gives the defaults; a bad one raises `FormatError`.
    static Ref<Parameters> SetAssetPackageInitializePackageParameters(std::string_view json);
    /// Keeps the record, and applies its hosts and its time budget.
    static void SetAssetPackageInitializePackageParameters(const Ref<Parameters>& parameters);
    /// Applies the stored record's hosts again, after they were edited in place. The table is not consulted.
    static void OverrideAssetPackageInitializePackageParameters(const OrderedMap<std::string, std::string>& overrides);

    /// Makes the package the current one and names it in the stored record. Only a package that this has to create
    /// also becomes the manager's default, which the loads below use.
    static void SetDefaultPackage(const std::string& packageName = DefaultPackage);

    /// Starts the initialisation of the stored record's package. Empty unless the mode is offline, host or web.
    static Ref<InitializationOperation> GetInitializePackageAsyncOperation();

    /// These three work on the stored record's package and report as `AsyncOperationProxy` does. Success of the first
    /// sets `isReady`; that of the second gives the version as its first text.
    static void InitPackage(FinishAction finishAction, ProgressAction progressAction = nullptr);
    static void UpdateVersion(FinishAction finishAction, ProgressAction progressAction = nullptr);
    /// `savePackageVersion` has no effect.
    static void UpdateManifest(std::string packageVersion, bool savePackageVersion, FinishAction finishAction,
                               ProgressAction progressAction = nullptr);

    /// The caller owns the handle. Both raise `InvalidOperationError` while there is no default package.
    template <class T>
    static Ref<AssetHandle> LoadAssetAsync(std::string location, std::uint32_t priority = 0)
    {
        return AssetPackages::defaultPackage()->LoadAssetAsync<T>(std::move(location), priority);
    }

    template <class T>
    static Ref<AllAssetsHandle> LoadAllAssetsAsync(std::string location, std::uint32_t priority = 0)
    {
        return AssetPackages::defaultPackage()->LoadAllAssetsAsync<T>(std::move(location), priority);
    }

    /// Keeps something until `ClearStaticDisposableAssets`, which disposes of all of them in order.
    static void AddStaticDisposableAsset(Ref<IDisposable> disposable);
    static void ClearStaticDisposableAssets();

    /// Removes the package from the manager.
    static void DestroyPackage(std::string_view packageName);
    /// Unloads the package, which stays known and can be initialised again. Raises `KeyError` for an unknown one.
    static Ref<PackageOperation> DestroyAsync(std::string_view packageName);

    /// A downloader for what the current package lacks: everything, the tagged content or the named bundles. It fetches
    /// `downloadingMaxNum` files at once, and tries each `failedTryAgain` further times.
    static Ref<AsyncOperationDownloaderProxy> CreateDownloader(int downloadingMaxNum, int failedTryAgain);
    static Ref<AsyncOperationDownloaderProxy> CreateDownloader(const std::string& tag, int downloadingMaxNum,
                                                               int failedTryAgain);
    static Ref<AsyncOperationDownloaderProxy> CreateDownloader(const std::vector<std::string>& tags,
                                                               int downloadingMaxNum, int failedTryAgain);
    static Ref<AsyncOperationDownloaderProxy> CreateDownloaderByBundleNames(const std::vector<std::string>& bundleNames,
                                                                            int downloadingMaxNum, int failedTryAgain);

    /// Deletes the cached bundles that the manifest of the stored record's package no longer lists.
    static Ref<PackageOperation> ClearUnusedCacheFilesAsync();

    /// One unload pass on the current package; answers how many bundles it freed. A freed bundle may leave those it
    /// depended on for the next pass. Raises `NullReferenceError` while there is no current package.
    static int LoopUnloadUnusedSync();
    /// At most `loopCount` passes: it stops after the second one that freed nothing.
    static void UnloadUnusedAssets(int loopCount);
    /// Exactly `loopCount` passes.
    static void OnLowMemory(int loopCount);

    /// Editor switches, which a player ignores.
    static bool LoadAssetBundleInEditor() { return false; }
    static void setLoadAssetBundleInEditor(bool /*load*/) {}
    static std::optional<std::string> LoadAssetBundleInEditorrRootDirectory() { return std::nullopt; }
    static void setLoadAssetBundleInEditorrRootDirectory(std::string_view /*directory*/) {}
};

} // namespace Palomir
