/*
 * Brings one bundle into memory and loads assets from it. Step goes through the local copies, then
 * at most one download, whose cached file takes the same reading path, and finally waits for the
 * dependencies. LoadAsset imports an asset from the open archive, and the resolver it passes on
 * calls LoadAsset again, on this loader or a direct dependency, for each asset referred to.
 * Destroy ends the providers and gives back the counts that the constructor took on the
 * dependencies.
 */
#include "AssetPackage/Loading/BundleLoader.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Loading/AssetImporter.h"
#include "AssetPackage/Loading/Provider.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Text/Format.h"

namespace Engine
{
namespace
{

/// How much of the progress is the download's; the rest is the reading's.
constexpr float k_DownloadShare = 0.8f;

} // namespace

// The initialisers of m_UntriedCopies and m_MayDownload read m_Store and m_Bundle, so those two
// must be declared earlier in the class.
BundleLoader::BundleLoader(Ref<PackageStore> store, BundleInfo bundle, std::vector<Ref<BundleLoader>> dependencies)
    : m_Store(std::move(store)),
      m_Bundle(std::move(bundle)),
      m_Dependencies(std::move(dependencies)),
      m_UntriedCopies(m_Store->FindLocalCopies(m_Bundle)),
      m_MayDownload(m_Store->canDownload())
{
    for (const Ref<BundleLoader>& dependency : m_Dependencies)
    {
        ++dependency->m_DependentCount;
    }
}

void BundleLoader::RaisePriority(std::uint32_t priority)
{
    // Priorities only rise. The test also ends the walk early at a shared dependency that another
    // path has already raised.
    if (priority > this->priority())
    {
        PackageOperation::RaisePriority(priority);
        for (const Ref<BundleLoader>& dependency : m_Dependencies)
        {
            dependency->RaisePriority(priority);
        }
    }
}

PackageOperation::StepResult BundleLoader::Step()
{
    // The state itself says which stage is next, so the order of these tests is the order of the
    // stages. The error is reached once the copies are used up and no download is left, and it
    // gives the last problem met.
    if (m_Archive)
    {
        return AwaitDependencies();
    }
    if (!m_UntriedCopies.empty())
    {
        return ReadCopy();
    }
    if (m_MayDownload)
    {
        return Download();
    }
    throw IOError(Format("Could not load the bundle '{0}': {1}", m_Bundle.name, m_Problem));
}

PackageOperation::StepResult BundleLoader::ReadCopy()
{
    try
    {
        if (!m_Reader)
        {
            m_FilePath = m_UntriedCopies.front();
            m_Reader.emplace(m_Bundle, m_FilePath);
        }
        if (!m_Reader->ReadPiece())
        {
            // Reading fills the last fifth of the progress: halfway through the file it shows 0.9,
            // even when nothing was downloaded.
            setProgress(std::lerp(k_DownloadShare, 1.0f, m_Reader->progress()));
            return StepResult::Continue;
        }
    }
    catch (const Error& error)
    {
        // A bad copy does not end the load; the next step tries another copy or the download. The
        // reader goes before its file is discarded, and m_FilePath still names that file after the
        // list entry is removed.
        m_Problem = error.what();
        m_Reader.reset();
        RemoveAt(m_UntriedCopies, 0);
        m_Store->DiscardDamagedCopy(m_Bundle, m_FilePath);
        return StepResult::Continue;
    }
    // Outside the try block, so an error in opening the archive leaves the step instead of leading
    // to the next copy.
    OpenArchive(m_Reader->TakeBytes());
    m_Reader.reset();
    return StepResult::Continue;
}

PackageOperation::StepResult BundleLoader::Download()
{
    if (!m_Fetch)
    {
        m_Fetch.emplace(m_Store->PlanDownload(m_Bundle, m_Store->parameters().onDemandRetries));
    }
    if (!m_Fetch->Poll(isBlocking()))
    {
        setProgress(k_DownloadShare * m_Fetch->progress());
        return StepResult::Yield;
    }

    // Cleared whether or not the download worked, so a downloaded file that proves unreadable
    // cannot start an endless round of downloads.
    m_MayDownload = false;
    m_Problem = m_Fetch->error();
    if (m_Problem.empty())
    {
        // The download is not opened directly: it becomes the only untried copy and goes through
        // ReadCopy like a local one.
        m_UntriedCopies = {m_Store->GetCachePath(m_Bundle.fileName())};
    }
    return StepResult::Continue;
}

void BundleLoader::OpenArchive(Bytes file)
{
    if (m_Bundle.isRaw)
    {
        // A raw file does not list its contents, so it is given the path of its one asset, which
        // the manifest check guarantees.
        m_Archive.emplace(std::move(file), m_Bundle.assets.front());
    }
    else
    {
        m_Archive.emplace(std::move(file));
    }
}

PackageOperation::StepResult BundleLoader::AwaitDependencies()
{
    // The bundle's own archive is not enough, since its assets may refer into the dependencies.
    // Without dependencies this holds at once.
    if (std::ranges::all_of(m_Dependencies, [&](const Ref<BundleLoader>& dependency) { return Await(*dependency); }))
    {
        Succeed();
    }
    return StepResult::Yield;
}

void BundleLoader::OnFinished()
{
    // The archive stays, because assets are read from it later.
    m_Reader.reset();
    m_Fetch.reset();
}

const BundleEntry& BundleLoader::GetEntry(std::string_view assetPath) const
{
    const BundleEntry* entry = m_Archive ? m_Archive->Find(assetPath) : nullptr;
    if (entry == nullptr)
    {
        throw FileNotFoundError(Format("The bundle '{0}' does not hold '{1}'.", m_Bundle.name, assetPath));
    }
    return *entry;
}

Ref<LoadedAsset> BundleLoader::LoadAsset(const std::string& assetPath)
{
    // The cache does not keep assets alive: one that is gone or no longer intact is imported
    // again, and its entry replaced below.
    Ref<LoadedAsset> asset = m_Assets.GetOrDefault(assetPath).Lock();
    if (asset && asset->isIntact())
    {
        return asset;
    }
    // If A refers to B and B to A, the second call for A finds it still in the set and stops here
    // instead of recursing forever.
    if (!m_AssetsBeingRead.Add(assetPath))
    {
        throw FormatError(Format("'{0}' is needed in order to load itself.", assetPath));
    }

    try
    {
        std::vector<Ref<LoadedAsset>> referenced;
        auto objects = AssetImporter::Import(GetEntry(assetPath), MakeResolver(referenced));
        asset = New<LoadedAsset>(std::move(objects), std::move(referenced));
    }
    catch (...)
    {
        // Without this, a later attempt after a failure would be taken for an asset that needs
        // itself.
        m_AssetsBeingRead.Remove(assetPath);
        throw;
    }
    m_AssetsBeingRead.Remove(assetPath);
    m_Assets.Set(assetPath, asset);
    return asset;
}

Documents::AssetResolver BundleLoader::MakeResolver(std::vector<Ref<LoadedAsset>>& referenced)
{
    // The list is captured by reference, so the resolver must not be used after the LoadAsset call
    // that owns it. The list then passes to the new LoadedAsset.
    return [self = Ref(this), &referenced](const std::string& reference) -> Ref<EngineObject> {
        const AssetReference target = AssetReference::Parse(reference);
        BundleLoader* loader = self->FindLoaderOf(target.path);
        if (loader == nullptr)
        {
            return nullptr;
        }
        const Ref<LoadedAsset> asset = loader->LoadAsset(target.path);
        AddUnique(referenced, asset);
        // "ui/icons.png#ok" gives the sub-asset "ok"; "ui/icons.png" alone gives the main object,
        // which the importer puts first.
        return target.subAssetName.empty() ? asset->objects().front() : asset->FindSubAsset(target.subAssetName);
    };
}

BundleLoader* BundleLoader::FindLoaderOf(std::string_view assetPath)
{
    const auto holdsAsset = [&](const Ref<BundleLoader>& loader) {
        return loader->m_Archive && loader->m_Archive->Find(assetPath) != nullptr;
    };
    if (holdsAsset(this))
    {
        return this;
    }
    // Only direct dependencies are searched, so a bundle must list each bundle that its assets
    // refer into, even one that a dependency lists already.
    const auto found = std::ranges::find_if(m_Dependencies, holdsAsset);
    return found != m_Dependencies.end() ? found->Get() : nullptr;
}

void BundleLoader::DestroyUnusedProviders(std::string_view assetPath)
{
    // By index, since destroying an asset runs game code, which may load and unload.
    for (int index = CountOf(m_Providers) - 1; index >= 0; index = std::min(index, CountOf(m_Providers)) - 1)
    {
        // The reference keeps the provider alive after it leaves the list. If destroying the one
        // at index 4 leaves only 2 in the list, the loop goes on at min(4, 2) - 1 = 1.
        const Ref<Provider> provider = At(m_Providers, index);
        // An empty path matches every provider that is not in use.
        if (!provider->isReferenced() && (assetPath.empty() || provider->assetPath() == assetPath))
        {
            RemoveAt(m_Providers, index);
            provider->Destroy();
        }
    }
}

void BundleLoader::Destroy()
{
    // The list is emptied before the first provider is destroyed, so code run by that finds none
    // of them here.
    for (const Ref<Provider>& provider : std::exchange(m_Providers, {}))
    {
        provider->Destroy();
    }
    Fail("The bundle was unloaded.");
    m_Archive.reset();
    for (const Ref<BundleLoader>& dependency : std::exchange(m_Dependencies, {}))
    {
        // Undoes the constructor's count. The list is emptied first, so a second Destroy cannot
        // lower it again.
        --dependency->m_DependentCount;
    }
}

} // namespace Engine
