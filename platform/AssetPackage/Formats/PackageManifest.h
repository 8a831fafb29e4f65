#pragma once

#include "AssetPackage/Formats/SigningKey.h"
#include "Base/Collections/HashMap.h"
#include "Base/Objects/Ref.h"

#include <string>
#include <vector>

namespace Engine
{

/// One file of a package, and what is in it.
struct BundleInfo
{
    std::string name;
    std::string sha256;    ///< Of the file, in lower-case hexadecimal.
    std::int64_t size = 0; ///< In bytes.
    bool isRaw = false;    ///< The file is its one asset, as it stands.
    std::vector<std::string> tags;
    std::vector<std::string> dependencies; ///< The bundles that its assets refer into; they are listed before it.
    std::vector<std::string> assets;       ///< Paths.

    /// Made of the digest, so a bundle that has not changed keeps its file from version to version.
    std::string fileName() const;
};

/// What a manifest file says.
struct ManifestData
{
    static constexpr int k_Format = 1;

    int format = k_Format;
    std::string packageName;
    std::string version;
    std::vector<BundleInfo> bundles;
};

/// The checked and indexed contents of one version of a package. It never changes.
class PackageManifest final : public virtual Object
{
public:
    /// Reads a manifest file. Raises `FormatError`, before parsing anything, unless the key's owner signed it.
    static Ref<PackageManifest> ReadSigned(ByteSpan file, const PublicKey& key);

    /// Raises `FormatError` for an unsafe name, a bad digest or size, a name or an asset that is listed twice, and a
    /// dependency that is not listed before its user.
    explicit PackageManifest(ManifestData data);

    Bytes WriteSigned(const SigningKey& key) const;

    const std::string& packageName() const { return m_Data.packageName; }
    const std::string& version() const { return m_Data.version; }
    const std::vector<BundleInfo>& bundles() const { return m_Data.bundles; }

    /// Null when there is none.
    const BundleInfo* FindBundle(std::string_view name) const;
    const BundleInfo* FindBundleOfAsset(std::string_view assetPath) const;
    /// The bundles that hold an asset other than a scene at any depth below the folder, in the manifest's order.
    std::vector<const BundleInfo*> FindBundlesOfFolder(std::string_view folder) const;

    /// The named bundles with all that they depend on, in the manifest's order. An unknown name raises `KeyError`.
    std::vector<const BundleInfo*> SelectByNames(const std::vector<std::string>& names) const;
    /// The same for the bundles that have any of the tags.
    std::vector<const BundleInfo*> SelectByTags(const std::vector<std::string>& tags) const;
    std::vector<const BundleInfo*> SelectAll() const;

private:
    void Index(const BundleInfo& bundle);

    const ManifestData m_Data;
    HashMap<std::string, const BundleInfo*> m_BundlesByName;
    HashMap<std::string, const BundleInfo*> m_BundlesByAsset;
};

} // namespace Engine
