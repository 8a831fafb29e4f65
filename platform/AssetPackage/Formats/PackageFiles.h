#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// What an asset's extension makes of it.
enum class AssetFileKind
{
    Scene,    ///< ".scene"
    Document, ///< ".template", ".prefab" and ".asset"
    Image,    ///< ".png", ".jpg" and ".jpeg"
    Sound,    ///< ".mp3"
    Other,
};

/// What a document's "$asset" names: "path" for a file's main object, "path#name" for one of its sub-assets.
struct AssetReference
{
    static AssetReference Parse(std::string_view text);

    std::string path;
    std::string subAssetName;
};

/// The names of a package's files, which the packer and the client must agree on; see docs/content.md. A package name
/// or a version that is empty, or holds a separator or "..", raises `ArgumentError`.
class PackageFiles
{
public:
    static constexpr std::string_view k_BundleExtension = ".bundle";
    static constexpr std::string_view k_ManifestExtension = ".manifest";
    static constexpr std::string_view k_VersionExtension = ".version";

    static std::string GetKeyName(std::string_view packageName);
    static std::string GetVersionName(std::string_view packageName);
    static std::string GetManifestName(std::string_view packageName, std::string_view version);

    /// Passes on a name that is safe as part of a file name; `role` says what it is, for the error.
    static std::string_view CheckName(std::string_view name, std::string_view role);

    static AssetFileKind GetKind(std::string_view assetPath);

    /// Whether the asset lies at any depth below the folder, which may end in a "/". No asset lies below "".
    static bool IsInFolder(std::string_view assetPath, std::string_view folder);
};

} // namespace Engine
