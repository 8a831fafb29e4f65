#pragma once

#include "AssetPackage/Formats/PackageManifest.h"
#include "AssetPackage/PackageParameters.h"
#include "AssetPackage/Storage/RemoteFetch.h"

#include <optional>

namespace Engine
{

/// Where one package's files are (packed with the application, in the cache, on the servers) and which manifest is
/// current. The package and its operations share it. Nothing in the cache is trusted: a manifest is checked against the
/// built-in key, and a bundle against the manifest, every time it is read.
class PackageStore final : public virtual Object
{
public:
    PackageStore(std::string packageName, PackageParameters parameters);

    /// The folder that holds every package's cache folder.
    static std::string GetCacheRoot(bool isWebMode);

    const std::string& packageName() const { return m_PackageName; }
    const PackageParameters& parameters() const { return m_Parameters; }
    bool canDownload() const { return m_Parameters.playMode != AssetPackagePlayMode::OfflinePlayMode; }

    /// Raises `InvalidOperationError` for a play mode that it cannot serve. Clears away unfinished downloads.
    void Open();
    /// Raises `InvalidOperationError` until the store has its key.
    void RequireOpen() const;

    /// For web mode, where the key is fetched from beside the application.
    void setKey(PublicKey key) { m_Key = std::move(key); }
    /// For the other modes: reads the key, and takes the manifest of the last run or else the built-in one.
    void LoadLocalState();

    /// Empty when the application was packed without a manifest.
    const std::string& builtinVersion() const { return m_BuiltinVersion; }
    /// Empty while there is none.
    const Ref<PackageManifest>& manifest() const { return m_Manifest; }
    /// Raises `InvalidOperationError` while there is none.
    const Ref<PackageManifest>& RequireManifest() const;

    /// Makes a manifest file the current one, for later runs too. Raises, and changes nothing, when its signature is
    /// bad, when it is of another package or version, or when it cannot be saved.
    void Activate(ByteSpan manifestFile, std::string_view version);

    std::string GetBuiltinPath(std::string_view fileName) const;
    std::string GetCachePath(std::string_view fileName) const;

    /// The copies of a bundle that are on this device and have the right size, the built-in one first.
    std::vector<std::string> FindLocalCopies(const BundleInfo& bundle) const;
    /// Deletes a copy that failed its check, unless it is the built-in one.
    void DiscardDamagedCopy(const BundleInfo& bundle, const std::string& path) const;
    /// The cached bundles that the current manifest does not list.
    std::vector<std::string> FindUnusedCacheFiles() const;

    /// A plan that reads a small file into memory, with `query` after its address. A timeout of 0 is none.
    RemoteFetch::Plan PlanFetch(const std::string& fileName, int timeoutSeconds, std::string_view query = {}) const;
    /// A plan that streams a bundle into the cache.
    RemoteFetch::Plan PlanDownload(const BundleInfo& bundle, int retries) const;

private:
    bool isWeb() const { return m_Parameters.playMode == AssetPackagePlayMode::WebPlayMode; }
    bool remembersManifest() const { return m_Parameters.playMode == AssetPackagePlayMode::HostPlayMode; }

    std::vector<std::string> GetUrls(const std::string& fileName) const;
    std::vector<std::string> ListCache(std::string_view extension) const;
    std::string GetSavedManifestPath() const;
    /// An empty version stands for any.
    Ref<PackageManifest> ReadManifest(ByteSpan file, std::string_view version) const;
    Ref<PackageManifest> TryReadSavedManifest() const;

    std::string m_PackageName;
    PackageParameters m_Parameters;
    std::string m_BuiltinFolder;
    std::string m_CacheFolder;
    std::optional<PublicKey> m_Key;
    std::string m_BuiltinVersion;
    Ref<PackageManifest> m_Manifest;
};

} // namespace Engine
