/*
 * Holds the one stored record, the server addresses and the current package, and passes each
 * request on to the asset-package manager or to an operation proxy. Two ways to a package run side
 * by side: initialisation, version, manifest and cache clearing look it up by the record's name,
 * while downloaders and unloading use the object kept by `SetDefaultPackage`. Calling that after
 * the record is set keeps both on the same package. Results of the proxied steps arrive through
 * the finish action, not as a return value.
 */
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"

#include "AssetPackageSupport/Runtime/Operations/PackageOperationProxies.h"
#include "Base/Json/Json.h"
#include "Engine/Application/Application.h"

namespace Palomir
{

namespace
{

// The record and the server object exist from the first access on, so the getters work before
// anything is set; only the package starts out empty.
struct FacadeState
{
    Ref<AssetPackageInterface::Parameters> initializePackageParameters = New<AssetPackageInterface::Parameters>();
    Ref<RemoteServices> remoteServices = New<RemoteServices>();
    std::vector<Ref<IDisposable>> s_StaticAssetDisposable;
    Ref<ResourcePackage> s_ResourcePackage;
};

FacadeState& GetState()
{
    return Immortal<FacadeState>();
}

const std::string& GetStoredPackageName()
{
    return GetState().initializePackageParameters->packageName;
}

// Refills the existing `RemoteServices` object instead of replacing it. A package initialised in
// host mode was handed that same object, so a new one would leave it asking the old hosts.
void ApplyHosts(const AssetPackageInterface::Parameters& parameters)
{
    GetState().remoteServices->Initialize(parameters.GetHostServerURL(), parameters.GetFallbackHostServerURL());
}

// The manager's default changes only on creation. After creating A and then B, B is the default; a
// later `SetDefaultPackage` of A makes A current for downloads and unloading, while loads still go
// to B.
Ref<ResourcePackage> GetOrCreatePackage(const std::string& packageName)
{
    Ref<ResourcePackage> package = AssetPackages::TryGetPackage(packageName);
    if (!package)
    {
        package = AssetPackages::CreatePackage(packageName);
        AssetPackages::SetDefaultPackage(package);
    }
    return package;
}

} // namespace

Ref<AssetPackageInterface::Parameters> AssetPackageInterface::initializePackageParameters()
{
    return GetState().initializePackageParameters;
}

Ref<RemoteServices> AssetPackageInterface::remoteServices()
{
    return GetState().remoteServices;
}

Ref<ResourcePackage> AssetPackageInterface::currentPackage()
{
    return GetState().s_ResourcePackage;
}

std::string AssetPackageInterface::GetPlatformName()
{
    // The answer becomes part of the server addresses, so each name must match its folder there
    // exactly, capitals included. Every platform without a case of its own shares "PC".
    switch (Application::platform())
    {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IOS:
        return "iOS";
    case RuntimePlatform::WebGL:
        return "WebGL";
    default:
        return "PC";
    }
}

void AssetPackageInterface::Initialize(int operationSystemMaxTimeSlice)
{
    AssetPackages::Initialize();
    AssetPackages::SetOperationSystemMaxTimeSlice(operationSystemMaxTimeSlice);
}

Ref<AssetPackageInterface::Parameters>
AssetPackageInterface::SetAssetPackageInitializePackageParameters(std::string_view json)
{
    // Empty text is not valid JSON, so it is caught before the reader sees it. The object returned
    // is the stored one: editing it edits the record in use.
    Ref<Parameters> parameters = json.empty() ? New<Parameters>() : Json::Read<Ref<Parameters>>(json);
    SetAssetPackageInitializePackageParameters(parameters);
    return parameters;
}

void AssetPackageInterface::SetAssetPackageInitializePackageParameters(const Ref<Parameters>& parameters)
{
    // The record is kept by reference, not copied. Later edits to its name, mode, delay or report
    // interval count from the next call that reads them; edited hosts need
    // `OverrideAssetPackageInitializePackageParameters`, and an edited time budget needs this
    // method again.
    ApplyHosts(*parameters);
    AssetPackages::SetOperationSystemMaxTimeSlice(parameters->operationSystemMaxTimeSlice);
    GetState().initializePackageParameters = parameters;
}

void AssetPackageInterface::OverrideAssetPackageInitializePackageParameters(
    const OrderedMap<std::string, std::string>& /*overrides*/)
{
    ApplyHosts(*initializePackageParameters());
}

void AssetPackageInterface::SetDefaultPackage(const std::string& packageName)
{
    // Sets both the object and the record's name, so that downloads and the update steps act on
    // one package. A record stored afterwards brings its own name, and the two may then differ
    // until this is called again.
    GetState().s_ResourcePackage = GetOrCreatePackage(packageName);
    initializePackageParameters()->packageName = packageName;
}

Ref<InitializationOperation> AssetPackageInterface::GetInitializePackageAsyncOperation()
{
    // Parsed before the package is looked up, so that an unknown mode raises its error without
    // leaving a newly created package behind.
    const AssetPackagePlayMode playMode = initializePackageParameters()->playModeEnum();
    const Ref<ResourcePackage> package = GetOrCreatePackage(GetStoredPackageName());
    switch (playMode)
    {
    case AssetPackagePlayMode::OfflinePlayMode:
    case AssetPackagePlayMode::WebPlayMode:
        return package->InitializeAsync({.playMode = playMode});
    case AssetPackagePlayMode::HostPlayMode:
        // Only this mode passes the server object on, so the hosts play no part in the offline and
        // web cases above.
        return package->InitializeAsync({.playMode = playMode, .remoteServices = remoteServices()});
    // Any other mode, such as the record's initial "EditorSimulateMode", gives an empty result,
    // although the package has been created by then. Callers must test for it.
    default:
        return nullptr;
    }
}

void AssetPackageInterface::InitPackage(FinishAction finishAction, ProgressAction progressAction)
{
    const auto onFinish = [finishAction = std::move(finishAction)](int status, const std::string& text,
                                                                   const std::string& extraText) {
        // The flag is set before the caller's action runs, so that code in the action already sees
        // `isReady` as true. A failure leaves the flag as it was.
        if (status == AsyncOperationProxy::k_Succeeded)
        {
            isReady = true;
        }
        finishAction.InvokeIfSet(status, text, extraText);
    };

    const auto proxy = New<AsyncOperationInitPackageProxy>();
    proxy->delay = initializePackageParameters()->waitBeforeInitPackage;
    proxy->progressCallbackInterval = initializePackageParameters()->progressInterval;
    proxy->Run(GetStoredPackageName(), onFinish, std::move(progressAction));
}

void AssetPackageInterface::UpdateVersion(FinishAction finishAction, ProgressAction progressAction)
{
    New<AsyncOperationUpdateVersionProxy>()->Run(GetStoredPackageName(), std::move(finishAction),
                                                 std::move(progressAction));
}

void AssetPackageInterface::UpdateManifest(std::string packageVersion, bool /*savePackageVersion*/,
                                           FinishAction finishAction, ProgressAction progressAction)
{
    const auto proxy = New<AsyncOperationUpdateManifestProxy>();
    proxy->packageVersion = std::move(packageVersion);
    proxy->Run(GetStoredPackageName(), std::move(finishAction), std::move(progressAction));
}

void AssetPackageInterface::AddStaticDisposableAsset(Ref<IDisposable> disposable)
{
    GetState().s_StaticAssetDisposable.push_back(std::move(disposable));
}

void AssetPackageInterface::ClearStaticDisposableAssets()
{
    // The list is emptied before the first disposal, so something added while the loop runs goes
    // into the fresh list and waits for the next call. The guard keeps an error in one `Dispose`
    // from stopping the rest.
    for (const Ref<IDisposable>& disposable : std::exchange(GetState().s_StaticAssetDisposable, {}))
    {
        Guard([&] { disposable->Dispose(); });
    }
}

void AssetPackageInterface::DestroyPackage(std::string_view packageName)
{
    AssetPackages::RemovePackage(packageName);
}

Ref<PackageOperation> AssetPackageInterface::DestroyAsync(std::string_view packageName)
{
    return AssetPackages::GetPackage(packageName)->DestroyAsync();
}

Ref<AsyncOperationDownloaderProxy> AssetPackageInterface::CreateDownloader(int downloadingMaxNum, int failedTryAgain)
{
    // This and the other downloaders need a current package, so `SetDefaultPackage` must have come
    // first; the name in the record is not enough.
    return New<AsyncOperationDownloaderProxy>(
        currentPackage()->CreateResourceDownloader(downloadingMaxNum, failedTryAgain));
}

Ref<AsyncOperationDownloaderProxy> AssetPackageInterface::CreateDownloader(const std::string& tag,
                                                                           int downloadingMaxNum, int failedTryAgain)
{
    return CreateDownloader(std::vector{tag}, downloadingMaxNum, failedTryAgain);
}

Ref<AsyncOperationDownloaderProxy> AssetPackageInterface::CreateDownloader(const std::vector<std::string>& tags,
                                                                           int downloadingMaxNum, int failedTryAgain)
{
    return New<AsyncOperationDownloaderProxy>(
        currentPackage()->CreateResourceDownloader(tags, downloadingMaxNum, failedTryAgain));
}

Ref<AsyncOperationDownloaderProxy>
AssetPackageInterface::CreateDownloaderByBundleNames(const std::vector<std::string>& bundleNames, int downloadingMaxNum,
                                                     int failedTryAgain)
{
    return New<AsyncOperationDownloaderProxy>(
        currentPackage()->CreateDownloaderByBundleNames(bundleNames, downloadingMaxNum, failedTryAgain));
}

Ref<PackageOperation> AssetPackageInterface::ClearUnusedCacheFilesAsync()
{
    // Goes by the record's name and creates nothing, so the package must already be known to the
    // manager.
    return AssetPackages::GetPackage(GetStoredPackageName())->ClearUnusedCacheFilesAsync();
}

int AssetPackageInterface::LoopUnloadUnusedSync()
{
    return currentPackage()->LoopUnloadUnusedSync();
}

void AssetPackageInterface::UnloadUnusedAssets(int loopCount)
{
    constexpr int k_MaxIdlePasses = 2;
    int idlePasses = 0;
    for (int pass = 0; pass < loopCount && idlePasses < k_MaxIdlePasses; ++pass)
    {
        // Idle passes are added up and not reset by a useful one. With `loopCount` 10 and passes
        // that free 3, 0, 2 and 0 bundles, the loop ends after the fourth.
        if (LoopUnloadUnusedSync() == 0)
        {
            ++idlePasses;
        }
    }
}

void AssetPackageInterface::OnLowMemory(int loopCount)
{
    // The results are ignored, so idle passes do not end this loop early. A count of 0 or less
    // does nothing.
    for (int pass = 0; pass < loopCount; ++pass)
    {
        LoopUnloadUnusedSync();
    }
}

} // namespace Palomir
