/*
 * Resolves a request to bundle loaders and a provider, reusing those that still fit, and unloads
 * what is no longer used. Provide first brings the table of names in line with the store's
 * manifest, since the lookups after it rely on that. The list of loaders holds all that are alive,
 * while the table holds those that new loads may use; a loader that has failed or is out of date
 * can thus leave the table and live on in the list.
 */
#include "AssetPackage/Loading/ResourceManager.h"

#include "AssetPackage/Operations/OperationQueue.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Text/Format.h"

namespace Engine
{

Ref<Provider> ResourceManager::Provide(const LoadRequest& request, std::uint32_t priority)
{
    try
    {
        FollowManifest();
        return FindOrStartProvider(request, priority);
    }
    catch (const Error& error)
    {
        // This provider is added to no loader, so no unload pass here ever meets it.
        return New<Provider>(request, std::string(error.what()));
    }
}

Ref<Provider> ResourceManager::FindOrStartProvider(const LoadRequest& request, std::uint32_t priority)
{
    bool isFolder = false;
    const std::vector<Ref<BundleLoader>> loaders = FindOrStartLoaders(request, isFolder);
    for (const Ref<BundleLoader>& loader : loaders)
    {
        loader->RaisePriority(priority);
    }

    // An equal request is not enough: after a change of manifest the same path can lead to other
    // loaders, and the old provider must then not be shared.
    const auto canShare = [&](const Ref<Provider>& other) {
        return other->CanServe(request) && other->IsServedBy(loaders);
    };
    // Looking in the first loader suffices, because a provider is added to each loader it reads
    // from and must match the whole list.
    const auto shared = std::ranges::find_if(loaders.front()->providers(), canShare);
    Ref<Provider> provider = shared != loaders.front()->providers().end() ? *shared : nullptr;
    if (!provider)
    {
        provider = isFolder ? New<Provider>(request, loaders) : New<Provider>(request, loaders.front());
        OperationQueue::Instance().Start(provider, m_Store.Get());
        for (const Ref<BundleLoader>& loader : loaders)
        {
            // A loader with a provider cannot be destroyed by an unload pass, so a folder's
            // provider keeps all its loaders.
            loader->AddProvider(provider);
        }
    }
    provider->RaisePriority(priority);
    return provider;
}

std::vector<Ref<BundleLoader>> ResourceManager::FindOrStartLoaders(const LoadRequest& request, bool& isFolder)
{
    if (const BundleInfo* bundle = m_Manifest->FindBundleOfAsset(request.assetPath))
    {
        return {FindOrStartLoader(*bundle)};
    }
    // The path of a folder gives, to a load of all assets, everything below it.
    std::vector<Ref<BundleLoader>> loaders;
    if (request.kind == LoadRequest::Kind::AllAssets)
    {
        for (const BundleInfo* bundle : m_Manifest->FindBundlesOfFolder(request.assetPath))
        {
            loaders.push_back(FindOrStartLoader(*bundle));
        }
    }
    isFolder = !loaders.empty();
    // The caller takes the front of the list unchecked, so an empty one must never be returned.
    if (!isFolder)
    {
        throw FileNotFoundError(
            Format("The package '{0}' has no asset '{1}'.", m_Store->packageName(), request.assetPath));
    }
    return loaders;
}

Ref<BundleLoader> ResourceManager::FindOrStartLoader(const BundleInfo& bundle)
{
    Ref<BundleLoader> loader = m_LoadersByName.GetOrDefault(bundle.name);
    // A failed loader is not reused. Its successor takes over the name in the table, and the
    // failed one stays in the list until it is unloaded.
    if (loader && loader->status() != OperationStatus::Failed)
    {
        return loader;
    }

    std::vector<Ref<BundleLoader>> dependencies;
    dependencies.reserve(bundle.dependencies.size());
    for (const std::string& name : bundle.dependencies)
    {
        // Dependencies are started first and so stand earlier in the list, an order that
        // FollowManifest and UnloadAll need. This relies on the manifest listing every dependency,
        // with no cycle among them.
        dependencies.push_back(FindOrStartLoader(*m_Manifest->FindBundle(name)));
    }
    loader =
        OperationQueue::Instance().Start(New<BundleLoader>(m_Store, bundle, std::move(dependencies)), m_Store.Get());
    m_Loaders.push_back(loader);
    m_LoadersByName.Set(bundle.name, loader);
    return loader;
}

void ResourceManager::FollowManifest()
{
    if (m_Manifest == m_Store->RequireManifest())
    {
        return;
    }
    m_Manifest = m_Store->manifest();

    const auto isListed = [&](const Ref<BundleLoader>& loader) { return IsListed(loader); };
    // One walk is enough because dependencies come first. If A depends on B and B on C, a changed
    // C leaves the table, then B finds C unlisted and leaves too, and then A.
    for (const Ref<BundleLoader>& loader : m_Loaders)
    {
        const BundleInfo& loaded = loader->bundle();
        const BundleInfo* current = m_Manifest->FindBundle(loaded.name);
        const bool isUnchanged = current != nullptr && current->sha256 == loaded.sha256 &&
                                 current->assets == loaded.assets &&
                                 std::ranges::all_of(loader->dependencies(), isListed);
        if (!isUnchanged && IsListed(loader))
        {
            m_LoadersByName.Remove(loaded.name);
        }
    }
}

bool ResourceManager::IsListed(const Ref<BundleLoader>& loader) const
{
    // Compares the loader itself and not just its name, since a newer loader may hold that name by
    // now.
    return m_LoadersByName.GetOrDefault(loader->bundle().name) == loader;
}

int ResourceManager::UnloadUnused()
{
    if (std::exchange(m_IsUnloading, true))
    {
        return 0; // Asked for by an asset that this pass is destroying.
    }
    // By index, since destroying an asset runs game code, which may load.
    for (std::size_t index = 0; index < m_Loaders.size(); ++index)
    {
        // Holding a reference of its own keeps the loader valid if a load makes the list grow and
        // move its elements.
        const Ref<BundleLoader> loader = m_Loaders[index];
        loader->DestroyUnusedProviders();
    }

    // The unused loaders are chosen, and taken out of the list, before the first is destroyed. A
    // bundle that only one of them depends on still counts as needed here and goes in a later
    // pass.
    const auto isUnused = [](const Ref<BundleLoader>& loader) { return loader->canBeDestroyed(); };
    std::ranges::copy_if(m_Loaders, std::back_inserter(m_LoadersToDestroy), isUnused);
    std::erase_if(m_Loaders, isUnused);
    for (const Ref<BundleLoader>& loader : m_LoadersToDestroy)
    {
        loader->Destroy();
        // A loader that was replaced must not take its successor's entry out of the table.
        if (IsListed(loader))
        {
            m_LoadersByName.Remove(loader->bundle().name);
        }
    }

    const int count = CountOf(m_LoadersToDestroy);
    m_LoadersToDestroy.clear();
    m_IsUnloading = false;
    return count;
}

void ResourceManager::UnloadAssetIfUnused(std::string_view assetPath)
{
    // Looks only at the loader that new loads would use; providers of replaced loaders wait for
    // UnloadUnused. Before the first load there is no manifest, and nothing happens.
    const BundleInfo* bundle = m_Manifest ? m_Manifest->FindBundleOfAsset(assetPath) : nullptr;
    if (const Ref<BundleLoader> loader = bundle != nullptr ? m_LoadersByName.GetOrDefault(bundle->name) : nullptr)
    {
        loader->DestroyUnusedProviders(assetPath);
    }
}

void ResourceManager::UnloadAll()
{
    m_LoadersByName.clear();
    // Goes from the back so that loaders are destroyed before their dependencies, whether they are
    // in use or not. Each is taken off the list first, and the loop also catches loaders added
    // while it runs.
    while (!m_Loaders.empty())
    {
        const Ref<BundleLoader> loader = m_Loaders.back();
        m_Loaders.pop_back();
        loader->Destroy();
    }
}

} // namespace Engine
