/*
 * Ties a package's name to its current store and resource manager, and passes calls on to them.
 * Operations are started in the shared queue with the store as their owner, while loads ask the
 * resource manager for a provider and wrap it in a handle. Initialising and destroying both go
 * through `Reset`, which replaces the store and the manager together, so work begun earlier stays
 * with the old pair.
 */
#include "AssetPackage/ResourcePackage.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Loading/ResourceManager.h"
#include "AssetPackage/Operations/ClearCacheOperation.h"
#include "AssetPackage/Operations/OperationQueue.h"

namespace Engine
{
namespace
{

using Kind = LoadRequest::Kind;

// Makes the operation on the store and names that store as its owner, which is how `Reset` finds
// what it has to abort.
template <class Operation, class... Args>
Ref<Operation> Start(const Ref<PackageStore>& store, Args&&... args)
{
    return OperationQueue::Instance().Start(New<Operation>(store, std::forward<Args>(args)...), store.Get());
}

template <class Handle>
Ref<Handle> Load(ResourceManager& resources, const LoadRequest& request, std::uint32_t priority)
{
    return New<Handle>(request.assetPath, resources.Provide(request, priority));
}

// Null stands for no filter: `EngineObject` is the default type of the load templates and asks for
// objects of every type. Types are compared by address.
const Type* ToFilter(const Type& type)
{
    return &type == &TypeOf<EngineObject>() ? nullptr : &type;
}

} // namespace

ResourcePackage::ResourcePackage(std::string packageName) : m_PackageName(std::move(packageName))
{
    PackageFiles::CheckName(m_PackageName, "package name");
    // Gives the package a store and a manager from the start, since the other methods use both
    // without a null check.
    Reset({});
}

OperationStatus ResourcePackage::initializeStatus() const
{
    // `Reset` drops the operation, so this is `None` again after the package is destroyed.
    return m_Initialization ? m_Initialization->status() : OperationStatus::None;
}

std::string ResourcePackage::packageVersion() const
{
    return m_Store->manifest() ? m_Store->manifest()->version() : std::string();
}

Ref<InitializationOperation> ResourcePackage::InitializeAsync(PackageParameters parameters)
{
    // While a start is under way or has succeeded, the new parameters are ignored. After a failure
    // the next try gets a new store, with nothing left over from the failed one.
    if (!m_Initialization || m_Initialization->status() == OperationStatus::Failed)
    {
        Reset(std::move(parameters));
        m_Initialization = Start<InitializationOperation>(m_Store);
    }
    return m_Initialization;
}

Ref<PackageOperation> ResourcePackage::DestroyAsync()
{
    // Started without an owner: `DestroyNow` aborts the old store's operations, and this one must
    // not be among them. The captured reference keeps the package alive until the call is made.
    return OperationQueue::Instance().Start(New<CallOperation>([self = Ref(this)] { self->DestroyNow(); }));
}

void ResourcePackage::DestroyNow()
{
    Reset({});
}

void ResourcePackage::Reset(PackageParameters parameters)
{
    // The new state comes first, so that a listener which loads during the teardown cannot revive the old one.
    const auto oldStore = std::exchange(m_Store, New<PackageStore>(m_PackageName, std::move(parameters)));
    // Built on `m_Store`, which is already the new store here.
    const auto oldResources = std::exchange(m_Resources, New<ResourceManager>(m_Store));
    m_Initialization = nullptr;
    // Null only in the call from the constructor, when there is nothing to tear down.
    if (oldStore)
    {
        // The listeners of the aborted operations run within this call, and the two local
        // references keep the old store and manager alive meanwhile.
        OperationQueue::Instance().AbortAll(*oldStore, "The package was destroyed.");
        oldResources->UnloadAll();
    }
}

Ref<RequestPackageVersionOperation> ResourcePackage::RequestPackageVersionAsync(bool appendTimeTicks, int timeout)
{
    return Start<RequestPackageVersionOperation>(m_Store, appendTimeTicks, timeout);
}

Ref<UpdatePackageManifestOperation> ResourcePackage::UpdatePackageManifestAsync(std::string packageVersion, int timeout)
{
    return Start<UpdatePackageManifestOperation>(m_Store, std::move(packageVersion), timeout);
}

Ref<PackageOperation> ResourcePackage::ClearUnusedCacheFilesAsync()
{
    return Start<ClearCacheOperation>(m_Store);
}

Ref<DownloaderOperation> ResourcePackage::CreateResourceDownloader(int downloadingMaxNum, int failedTryAgain)
{
    // Made with `New`, not `Start`, so it is not queued here. The selected records belong to the
    // manifest, to which the downloader holds a reference of its own.
    return New<DownloaderOperation>(m_Store, m_Store->RequireManifest()->SelectAll(), downloadingMaxNum,
                                    failedTryAgain);
}

Ref<DownloaderOperation> ResourcePackage::CreateResourceDownloader(const std::vector<std::string>& tags,
                                                                   int downloadingMaxNum, int failedTryAgain)
{
    return New<DownloaderOperation>(m_Store, m_Store->RequireManifest()->SelectByTags(tags), downloadingMaxNum,
                                    failedTryAgain);
}

Ref<DownloaderOperation> ResourcePackage::CreateDownloaderByBundleNames(const std::vector<std::string>& bundleNames,
                                                                        int downloadingMaxNum, int failedTryAgain)
{
    return New<DownloaderOperation>(m_Store, m_Store->RequireManifest()->SelectByNames(bundleNames), downloadingMaxNum,
                                    failedTryAgain);
}

bool ResourcePackage::ContainsAsset(std::string_view location) const
{
    // Without a manifest the answer is false, not an error.
    return m_Store->manifest() && m_Store->manifest()->FindBundleOfAsset(location) != nullptr;
}

Ref<AssetHandle> ResourcePackage::LoadAssetAsync(std::string location, const Type& type, std::uint32_t priority)
{
    return Load<AssetHandle>(*m_Resources, {Kind::Asset, std::move(location), ToFilter(type)}, priority);
}

Ref<SubAssetsHandle> ResourcePackage::LoadSubAssetsAsync(std::string location, const Type& type, std::uint32_t priority)
{
    return Load<SubAssetsHandle>(*m_Resources, {Kind::SubAssets, std::move(location), ToFilter(type)}, priority);
}

Ref<AllAssetsHandle> ResourcePackage::LoadAllAssetsAsync(std::string location, const Type& type, std::uint32_t priority)
{
    return Load<AllAssetsHandle>(*m_Resources, {Kind::AllAssets, std::move(location), ToFilter(type)}, priority);
}

Ref<RawFileHandle> ResourcePackage::LoadRawFileAsync(std::string location, std::uint32_t priority)
{
    return Load<RawFileHandle>(*m_Resources, {Kind::RawFile, std::move(location)}, priority);
}

Ref<RawFileHandle> ResourcePackage::LoadRawFileSync(std::string location)
{
    // The wait is over the whole load, but a failed load still gives a handle, which must be
    // released like any other.
    return Complete(LoadRawFileAsync(std::move(location)));
}

Ref<SceneHandle> ResourcePackage::LoadSceneAsync(std::string location, LoadSceneMode mode, bool suspendLoad,
                                                 std::uint32_t priority)
{
    // The location is copied into the request because the handle needs it below. Mode and
    // suspension are not part of the request, so they are set on the provider before the caller
    // gets the handle.
    const Ref<Provider> provider = m_Resources->Provide({Kind::Scene, location}, priority);
    provider->sceneMode = mode;
    provider->isSuspended = suspendLoad;
    return New<SceneHandle>(std::move(location), provider);
}

int ResourcePackage::LoopUnloadUnusedSync()
{
    // The temporary reference keeps the manager alive during the call, even if something run by
    // the unloading destroys the package and so replaces `m_Resources`.
    return Ref(m_Resources)->UnloadUnused();
}

void ResourcePackage::UnloadAssetIfUnused(std::string_view location)
{
    // Held by a temporary reference for the same reason as in `LoopUnloadUnusedSync`.
    Ref(m_Resources)->UnloadAssetIfUnused(location);
}

int ResourcePackage::loadedBundleCount() const
{
    return m_Resources->loaderCount();
}

} // namespace Engine
