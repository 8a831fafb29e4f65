#pragma once

#include "AssetPackage/Formats/BundleArchive.h"
#include "AssetPackage/Loading/LoadedAsset.h"
#include "AssetPackage/Operations/PackageOperation.h"
#include "AssetPackage/Storage/PackageStore.h"
#include "AssetPackage/Storage/VerifiedFiles.h"
#include "Engine/Documents/Documents.h"

namespace Engine
{

class Provider;

/// Brings one bundle into memory, from the first copy that passes its check or else from the server, and then makes
/// its assets on demand. It succeeds when its dependencies have too. The resource manager owns it, and destroys it once
/// it has no provider and no loader depends on it.
class BundleLoader final : public PackageOperation
{
public:
    BundleLoader(Ref<PackageStore> store, BundleInfo bundle, std::vector<Ref<BundleLoader>> dependencies);

    const BundleInfo& bundle() const { return m_Bundle; }
    const std::vector<Ref<BundleLoader>>& dependencies() const { return m_Dependencies; }

    /// Passes the priority on to the dependencies.
    void RaisePriority(std::uint32_t priority) override;

    // Once it has succeeded:

    /// The copy that was read.
    const std::string& filePath() const { return m_FilePath; }
    /// Raises `FileNotFoundError`.
    const BundleEntry& GetEntry(std::string_view assetPath) const;
    /// The asset's objects: the existing ones, if anyone still holds them.
    Ref<LoadedAsset> LoadAsset(const std::string& assetPath);
    /// Loads what a document of this bundle refers to and adds it to `referenced`, which must outlive the resolver.
    Documents::AssetResolver MakeResolver(std::vector<Ref<LoadedAsset>>& referenced);

    // Ownership:

    const std::vector<Ref<Provider>>& providers() const { return m_Providers; }
    void AddProvider(Ref<Provider> provider) { m_Providers.push_back(std::move(provider)); }
    /// Those of one asset, or with the empty path all of them.
    void DestroyUnusedProviders(std::string_view assetPath = {});
    bool canBeDestroyed() const { return m_Providers.empty() && m_DependentCount == 0; }
    /// Destroys its providers, frees the bundle and lets go of its dependencies.
    void Destroy();

protected:
    StepResult Step() override;
    void OnFinished() override;

private:
    StepResult ReadCopy();
    StepResult Download();
    void OpenArchive(Bytes file);
    StepResult AwaitDependencies();
    BundleLoader* FindLoaderOf(std::string_view assetPath);

    Ref<PackageStore> m_Store;
    BundleInfo m_Bundle;
    std::vector<Ref<BundleLoader>> m_Dependencies;
    int m_DependentCount = 0;
    std::vector<Ref<Provider>> m_Providers;

    std::vector<std::string> m_UntriedCopies;
    std::string m_FilePath;
    std::string m_Problem = "The file is missing."; ///< With the last copy that was tried.
    std::optional<VerifyingReader> m_Reader;
    std::optional<RemoteFetch> m_Fetch;
    bool m_MayDownload;

    std::optional<BundleArchive> m_Archive;
    HashMap<std::string, Weak<LoadedAsset>> m_Assets;
    HashSet<std::string> m_AssetsBeingRead;
};

} // namespace Engine
