/*
 * Carries out one load: it waits for its bundle loaders, makes the objects or the scene within a
 * single step, and then notifies its handles. Step gathers progress and hands over to Load or
 * LoadFolder, which collect objects through AddObjectsOf. The loaders own the provider, so it
 * refers back to them weakly; strong references both ways would keep both alive for good.
 */
#include "AssetPackage/Loading/Provider.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Handles.h"
#include "AssetPackage/Loading/BundleLoader.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"

namespace Engine
{
namespace
{

/// The progress at which the bundles are in memory and the objects remain to be made.
constexpr float k_BundlesLoadedProgress = 0.9f;

} // namespace

Provider::Provider(LoadRequest request, const Ref<BundleLoader>& loader)
    : m_Request(std::move(request)), m_Loader(loader), m_Loaders{loader}
{
}

Provider::Provider(LoadRequest request, const std::vector<Ref<BundleLoader>>& loaders)
    : m_Request(std::move(request)),
      m_Loader(loaders.front()),
      m_Loaders(loaders.begin(), loaders.end()),
      m_IsFolder(true)
{
}

Provider::Provider(LoadRequest request, std::string error) : m_Request(std::move(request))
{
    Fail(std::move(error));
}

// Each scene load gets a provider of its own. A failed load, or one of whose objects has since
// been destroyed, is not shared either, so that asking again really loads again.
bool Provider::CanServe(const LoadRequest& request) const
{
    return request == m_Request && request.kind != LoadRequest::Kind::Scene && status() != OperationStatus::Failed &&
           !Contains(m_Objects, nullptr);
}

bool Provider::IsServedBy(const std::vector<Ref<BundleLoader>>& loaders) const
{
    return std::ranges::equal(
        m_Loaders, loaders, [](const Weak<BundleLoader>& own, const Ref<BundleLoader>& other) { return own == other; });
}

void Provider::RemoveHandle(const HandleBase& handle)
{
    RemoveFirst(m_Handles, &handle);
}

bool Provider::isReferenced() const
{
    if (m_Request.kind == LoadRequest::Kind::Scene && hasSucceeded())
    {
        return m_Scene != nullptr;
    }
    // The loading flag covers the time in which the objects are being made, when the last handle
    // may already have been released.
    return m_IsLoading || !m_Handles.empty();
}

void Provider::Destroy()
{
    // Comes before the handles are taken out, because finishing an unfinished load notifies those
    // still in the list.
    Fail("The load was abandoned.");
    // The list is emptied before the loop, so a handle that removes itself while it is released
    // does not disturb the iteration.
    for (const Ref<HandleBase>& handle : std::exchange(m_Handles, {}))
    {
        handle->Release();
    }
    Scenes::Unload(m_Scene);
    m_Objects.clear();
    m_Assets.clear();
}

ByteSpan Provider::rawBytes() const
{
    return hasSucceeded() ? m_Loader->GetEntry(m_Request.assetPath).content : ByteSpan();
}

std::string Provider::rawFilePath() const
{
    return hasSucceeded() && m_Loader->bundle().isRaw ? m_Loader->filePath() : std::string();
}

PackageOperation::StepResult Provider::Step()
{
    // A loader that is destroyed destroys its providers first, so while this one goes on, each loader is there.
    bool isReady = true;
    float progress = 0.0f;
    for (const Weak<BundleLoader>& weakLoader : m_Loaders)
    {
        const Ref<BundleLoader> loader = weakLoader.Lock();
        // Await stands on the left so that every loader gets its turn; the other way round, the
        // first one that is not ready would keep the later ones from being awaited.
        isReady = Await(*loader) && isReady;
        if (isDone())
        {
            return StepResult::Yield; // Its listeners may have unloaded the rest.
        }
        progress += loader->progress();
    }
    // Two loaders at 1.0 and 0.5 give 0.9 * 1.5 / 2 = 0.675.
    setProgress(k_BundlesLoadedProgress * progress / static_cast<float>(m_Loaders.size()));
    // The exchange comes last, so the flag is set only when the load really begins. A step that is
    // entered again while assets are being made finds it set and does not load twice.
    if (isReady && !isSuspended && !std::exchange(m_IsLoading, true))
    {
        if (m_IsFolder)
        {
            LoadFolder();
        }
        else
        {
            Load(*m_Loader.Lock());
        }
        Succeed();
    }
    return StepResult::Yield;
}

void Provider::LoadFolder()
{
    // In the order of their paths, whichever bundles the packer put them in.
    std::vector<std::pair<std::string, Ref<BundleLoader>>> assets;
    for (const Weak<BundleLoader>& weakLoader : m_Loaders)
    {
        const Ref<BundleLoader> loader = weakLoader.Lock();
        for (const std::string& assetPath : loader->bundle().assets)
        {
            if (PackageFiles::IsInFolder(assetPath, m_Request.assetPath) &&
                PackageFiles::GetKind(assetPath) != AssetFileKind::Scene)
            {
                assets.emplace_back(assetPath, loader);
            }
        }
    }
    // Sorting needs the paths of all bundles at once: with "ui/b" in the first bundle and "ui/a"
    // in the second, "ui/a" is still loaded first.
    std::ranges::sort(assets, {}, [](const auto& asset) -> const std::string& { return asset.first; });
    for (const auto& [assetPath, loader] : assets)
    {
        AddObjectsOf(*loader, assetPath);
    }
}

void Provider::Load(BundleLoader& loader)
{
    const std::string& path = m_Request.assetPath;
    // Looked up for every kind, even where the entry is not used below, so that a path the bundle
    // lacks raises here and fails the load.
    const BundleEntry& entry = loader.GetEntry(path);
    switch (m_Request.kind)
    {
    case LoadRequest::Kind::Asset:
    case LoadRequest::Kind::SubAssets:
        AddObjectsOf(loader, path);
        break;
    case LoadRequest::Kind::AllAssets:
        for (const std::string& assetPath : loader.bundle().assets)
        {
            if (PackageFiles::GetKind(assetPath) != AssetFileKind::Scene)
            {
                AddObjectsOf(loader, assetPath);
            }
        }
        break;
    case LoadRequest::Kind::Scene:
        m_Scene = Documents::ReadScene(AsText(entry.content), path, sceneMode, loader.MakeResolver(m_Assets));
        break;
    // There is nothing to make: rawBytes and rawFilePath ask the loader when they are called.
    case LoadRequest::Kind::RawFile:
        break;
    }

    // Only the load of a single asset insists on a match. The other kinds may succeed with no
    // objects.
    if (m_Request.kind == LoadRequest::Kind::Asset && m_Objects.empty())
    {
        throw CastError(Format("'{0}' is not a {1}.", path, m_Request.type->fullName()));
    }
}

void Provider::AddObjectsOf(BundleLoader& loader, const std::string& assetPath)
{
    const Ref<LoadedAsset> asset = loader.LoadAsset(assetPath);
    // Kept even if the type filter rejects all its objects. Holding the asset is what keeps the
    // collected objects from being destroyed.
    m_Assets.push_back(asset);
    for (const Ref<EngineObject>& object : asset->objects())
    {
        if (m_Request.type == nullptr || m_Request.type->IsAssignableFrom(object->GetType()))
        {
            m_Objects.push_back(object);
        }
    }
}

void Provider::OnFinished()
{
    m_IsLoading = false;
    // A load that raised partway may have collected some objects already; a failed provider shows
    // none.
    if (!hasSucceeded())
    {
        m_Objects.clear();
    }
    // Walks a copy, since a completed handle may run code that adds or releases handles of this
    // provider.
    for (const Ref<HandleBase>& handle : std::vector(m_Handles))
    {
        handle->NotifyCompleted();
    }
}

} // namespace Engine
