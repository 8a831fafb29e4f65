#pragma once

#include "AssetPackage/Formats/PackageManifest.h"
#include "Base/Callbacks/Delegate.h"

namespace Engine
{

/// Which bundles go into the application.
enum class BuiltinContent
{
    KeyOnly, ///< None, and no manifest: the first start needs the server.
    Tagged,
    All,
};

struct BuildSettings
{
    std::string packageName = "DefaultPackage";
    std::string version;
    std::string contentFolder; ///< An asset's path is its path below this folder.
    std::string outputFolder;  ///< What the server serves. Earlier versions in it are kept.

    /// The application's streaming-assets folder; empty leaves it alone.
    std::string builtinFolder;
    BuiltinContent builtinContent = BuiltinContent::All;
    std::vector<std::string> builtinTags;

    /// May change each file's bytes on the way; it is given the asset's path.
    Action<const std::string&, Bytes&> processFile;
};

/// Builds one version of a package from a content folder; the same input gives the same bytes. The version file is
/// written last, so a client of a folder that is being served never learns of a version that is not whole.
class PackageBuilder
{
public:
    /// The JSON list of the built-in files' names, at the top of the streaming-assets folder.
    static constexpr std::string_view k_BuiltinListName = "BuildinFileManifest.json";

    /// Raises `ArgumentError` for bad settings, `FormatError` for bad content, and `IOError`.
    static Ref<PackageManifest> Build(const BuildSettings& settings, const SigningKey& key);
};

} // namespace Engine
