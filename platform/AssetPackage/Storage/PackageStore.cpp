/*
 * Works out where a package's files lie in each play mode, holds its key and current manifest, and
 * turns file names into download plans. The constructor fixes both folders, and `Open` checks the
 * mode and clears leftovers. A key must then arrive, through `LoadLocalState` or `setKey`, before
 * a manifest can be read. Built-in, saved and fetched manifests alike pass through `ReadManifest`
 * before they become current.
 */
#include "AssetPackage/Storage/PackageStore.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Storage/VerifiedFiles.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Engine/Application/Application.h"
#include "Engine/Log/EngineLog.h"

namespace Engine
{

PMR_REFLECT_ENUM(AssetPackagePlayMode, EditorSimulateMode, OfflinePlayMode, HostPlayMode, WebPlayMode, CustomPlayMode);

namespace
{

constexpr std::string_view k_CacheFolderName = "AssetCache";
// The shift gives 67,108,864 bytes, or 64 MiB. `PlanFetch` sets it as the buffer limit for
// whichever file it fetches, not just for manifests.
constexpr std::int64_t k_MaxManifestSize = std::int64_t{64} << 20;

// Existence is tested first, so the length is asked only of a file that is there. A matching size
// is a cheap filter and proves nothing about the contents.
bool HasSize(const std::string& path, std::int64_t size)
{
    return File::Exists(path) && File::GetLength(path) == size;
}

} // namespace

PackageStore::PackageStore(std::string packageName, PackageParameters parameters)
    : m_PackageName(std::move(packageName)), m_Parameters(std::move(parameters))
{
    m_BuiltinFolder = Path::Combine(Application::environment().streamingAssetsPath, m_PackageName);
    m_CacheFolder = Path::Combine(GetCacheRoot(isWeb()), m_PackageName);
}

std::string PackageStore::GetCacheRoot(bool isWebMode)
{
    const Environment& environment = Application::environment();
    return Path::Combine(isWebMode ? environment.temporaryCachePath : environment.persistentDataPath,
                         k_CacheFolderName);
}

void PackageStore::Open()
{
    const AssetPackagePlayMode mode = m_Parameters.playMode;
    if (mode == AssetPackagePlayMode::EditorSimulateMode || mode == AssetPackagePlayMode::CustomPlayMode)
    {
        throw InvalidOperationError(Format("A package cannot start in {0}.", mode));
    }
    if (mode == AssetPackagePlayMode::HostPlayMode && !m_Parameters.remoteServices)
    {
        throw InvalidOperationError("The host mode needs remote services.");
    }
    // The suffix picks out only unfinished files, so complete bundles in the same folder stay. In
    // offline mode, or before the cache folder exists, the list is empty.
    for (const std::string& leftover : ListCache(AtomicFile::k_TemporarySuffix))
    {
        Guard([&] { File::Delete(leftover); });
    }
}

void PackageStore::RequireOpen() const
{
    if (!m_Key)
    {
        throw InvalidOperationError(Format("The package '{0}' is not initialised.", m_PackageName));
    }
}

void PackageStore::LoadLocalState()
{
    // The key comes first because `ReadManifest` takes `m_Key.value()`, which throws while the
    // optional is empty.
    m_Key = PublicKey::FromPem(File::ReadAllText(GetBuiltinPath(PackageFiles::GetKeyName(m_PackageName))));

    const std::string versionPath = GetBuiltinPath(PackageFiles::GetVersionName(m_PackageName));
    // Offline mode has no other source of content, so there the version file is read without
    // asking whether it exists. In host mode a missing file just leaves `m_BuiltinVersion` empty.
    if (!canDownload() || File::Exists(versionPath))
    {
        m_BuiltinVersion = PackageFiles::CheckName(Trim(File::ReadAllText(versionPath)), "version");
    }

    // This must follow the reading of the version, which is part of the saved manifest's file
    // name. If neither a saved nor a built-in manifest is found, `m_Manifest` stays null until
    // `Activate` sets one.
    m_Manifest = TryReadSavedManifest();
    if (!m_Manifest && !m_BuiltinVersion.empty())
    {
        const std::string path = GetBuiltinPath(PackageFiles::GetManifestName(m_PackageName, m_BuiltinVersion));
        m_Manifest = ReadManifest(File::ReadAllBytes(path), m_BuiltinVersion);
    }
}

const Ref<PackageManifest>& PackageStore::RequireManifest() const
{
    RequireOpen();
    if (!m_Manifest)
    {
        throw InvalidOperationError(Format("The package '{0}' has no manifest yet.", m_PackageName));
    }
    return m_Manifest;
}

void PackageStore::Activate(ByteSpan manifestFile, std::string_view version)
{
    // Checking and saving can both raise, so the member is replaced last and the previous manifest
    // stays current after a failure.
    Ref<PackageManifest> manifest = ReadManifest(manifestFile, version);
    if (remembersManifest())
    {
        Directory::Create(m_CacheFolder);
        File::WriteAllBytes(GetSavedManifestPath(), manifestFile);
    }
    m_Manifest = std::move(manifest);
}

Ref<PackageManifest> PackageStore::ReadManifest(ByteSpan file, std::string_view version) const
{
    Ref<PackageManifest> manifest = PackageManifest::ReadSigned(file, m_Key.value());
    // A good signature is not enough, since a manifest of another package or version can be signed
    // with the same key. Asking for version "2" and getting "1" raises; an empty version skips
    // only the version test.
    if (manifest->packageName() != m_PackageName || (!version.empty() && manifest->version() != version))
    {
        throw FormatError(Format("The manifest is that of '{0}' {1}, not of '{2}' {3}.", manifest->packageName(),
                                 manifest->version(), m_PackageName, version));
    }
    return manifest;
}

Ref<PackageManifest> PackageStore::TryReadSavedManifest() const
{
    const std::string path = GetSavedManifestPath();
    if (!remembersManifest() || !File::Exists(path))
    {
        return nullptr;
    }
    try
    {
        // No version is demanded, because the file is named after the built-in version and not its
        // own: the file for built-in "1" may well hold manifest "3".
        return ReadManifest(File::ReadAllBytes(path), {});
    }
    catch (const Error& error)
    {
        // A saved manifest that fails is only a warning, because the null result lets
        // `LoadLocalState` fall back to the built-in one.
        EngineLog::Warning(Format("Ignoring '{0}': {1}", path, error.what()));
        return nullptr;
    }
}

std::string PackageStore::GetSavedManifestPath() const
{
    // Named after the built-in version, so that a newly installed application starts from its own content.
    return GetCachePath(Format("current@{0}{1}", m_BuiltinVersion, PackageFiles::k_ManifestExtension));
}

std::string PackageStore::GetBuiltinPath(std::string_view fileName) const
{
    return Path::Combine(m_BuiltinFolder, fileName);
}

std::string PackageStore::GetCachePath(std::string_view fileName) const
{
    return Path::Combine(m_CacheFolder, fileName);
}

std::vector<std::string> PackageStore::FindLocalCopies(const BundleInfo& bundle) const
{
    std::vector<std::string> paths = {GetBuiltinPath(bundle.fileName())};
    if (canDownload())
    {
        paths.push_back(GetCachePath(bundle.fileName()));
    }
    // This drops missing files as well as those of the wrong length, so the list can be empty. The
    // order of the remaining paths is kept.
    std::erase_if(paths, [&](const std::string& path) { return !HasSize(path, bundle.size); });
    return paths;
}

void PackageStore::DiscardDamagedCopy(const BundleInfo& bundle, const std::string& path) const
{
    // The comparison is of plain strings, so a caller should pass the path just as
    // `FindLocalCopies` gave it.
    if (path == GetCachePath(bundle.fileName()))
    {
        Guard([&] { File::Delete(path); });
    }
}

std::vector<std::string> PackageStore::FindUnusedCacheFiles() const
{
    HashSet<std::string> used;
    // Without a manifest this raises, rather than reporting the whole cache as unused.
    for (const BundleInfo& bundle : RequireManifest()->bundles())
    {
        used.Add(bundle.fileName());
    }
    std::vector<std::string> files = ListCache(PackageFiles::k_BundleExtension);
    std::erase_if(files, [&](const std::string& path) { return used.Contains(Path::GetFileName(path)); });
    return files;
}

std::vector<std::string> PackageStore::ListCache(std::string_view extension) const
{
    if (!canDownload() || !Directory::Exists(m_CacheFolder))
    {
        return {};
    }
    std::vector<std::string> files = Directory::GetFiles(m_CacheFolder);
    std::erase_if(files, [&](const std::string& path) { return !path.ends_with(extension); });
    return files;
}

std::vector<std::string> PackageStore::GetUrls(const std::string& fileName) const
{
    // The web mode reads from beside the application, so it needs no remote services and the name
    // is not escaped.
    if (isWeb())
    {
        return {GetBuiltinPath(fileName)};
    }
    const std::string escapedName = PercentEncode(fileName);
    std::vector<std::string> urls = {m_Parameters.remoteServices->GetRemoteMainURL(escapedName)};
    if (std::string fallback = m_Parameters.remoteServices->GetRemoteFallbackURL(escapedName); !fallback.empty())
    {
        // A fallback equal to the main address is not added again, which would make each try ask
        // the same address twice.
        AddUnique(urls, std::move(fallback));
    }
    return urls;
}

RemoteFetch::Plan PackageStore::PlanFetch(const std::string& fileName, int timeoutSeconds, std::string_view query) const
{
    RemoteFetch::Plan plan = {.urls = GetUrls(fileName), .retryDelay = m_Parameters.retryDelay};
    plan.limits = {.timeout = static_cast<float>(timeoutSeconds),
                   .stallTimeout = m_Parameters.stallTimeout,
                   .maxBufferedBytes = k_MaxManifestSize,
                   .minBytesPerSecond = m_Parameters.minBytesPerSecond,
                   .minRateWindow = m_Parameters.minRateWindow};
    for (std::string& url : plan.urls)
    {
        // The prefix matches both http and https addresses. A plain file path, which the built-in
        // folder may give, must not get a query, as it would then name another file.
        if (!query.empty() && StartsWithIgnoreCase(url, "http"))
        {
            // With the query "t=5", an address ending in "v" then ends in "v?t=5", and one ending
            // in "v?x=1" in "v?x=1&t=5".
            url += Format("{0}{1}", Contains(url, "?") ? '&' : '?', query);
        }
    }
    return plan;
}

RemoteFetch::Plan PackageStore::PlanDownload(const BundleInfo& bundle, int retries) const
{
    constexpr std::int64_t k_MaxErrorPageSize = std::int64_t{64} * 1024;
    RemoteFetch::Plan plan = PlanFetch(bundle.fileName(), 0);
    plan.retries = retries;
    // The body goes to the writer, so the buffer limit can drop from 64 MiB to 65,536 bytes.
    plan.limits.maxBufferedBytes = k_MaxErrorPageSize;
    // The bundle and path are captured by value because the plan outlives this call. Each request
    // needs a new writer, since the digest and byte count of a failed one cannot be reused.
    plan.makeWriter = [bundle, path = GetCachePath(bundle.fileName())] {
        return std::make_unique<VerifyingWriter>(bundle, path);
    };
    return plan;
}

} // namespace Engine
