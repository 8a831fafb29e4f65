/*
 * Parses asset references, makes the file names of a package, and sorts asset paths by kind and
 * folder. The package name and version pass through CheckName first, so one that is not a safe
 * file name throws before it becomes part of a path.
 */
#include "AssetPackage/Formats/PackageFiles.h"

#include "Base/Errors.h"
#include "Base/IO/Path.h"
#include "Base/Text/Strings.h"

namespace Engine
{

AssetReference AssetReference::Parse(std::string_view text)
{
    // Splits at the first mark: "Atlas.png#Icon" gives "Atlas.png" and "Icon". Without a mark,
    // find gives npos and substr takes the whole text.
    const std::size_t mark = text.find('#');
    return {std::string(text.substr(0, mark)),
            mark != std::string_view::npos ? std::string(text.substr(mark + 1)) : std::string()};
}

std::string PackageFiles::GetKeyName(std::string_view packageName)
{
    return Format("{0}.pub", CheckName(packageName, "package name"));
}

std::string PackageFiles::GetVersionName(std::string_view packageName)
{
    return Format("{0}{1}", CheckName(packageName, "package name"), k_VersionExtension);
}

std::string PackageFiles::GetManifestName(std::string_view packageName, std::string_view version)
{
    return Format("{0}_{1}{2}", CheckName(packageName, "package name"), CheckName(version, "version"),
                  k_ManifestExtension);
}

std::string_view PackageFiles::CheckName(std::string_view name, std::string_view role)
{
    if (!Path::IsSafeFileName(name))
    {
        throw ArgumentError(Format("'{0}' is not a valid {1}.", name, role));
    }
    return name;
}

AssetFileKind PackageFiles::GetKind(std::string_view assetPath)
{
    static constexpr std::pair<std::string_view, AssetFileKind> k_Kinds[] = {
        {".scene", AssetFileKind::Scene},     {".template", AssetFileKind::Document},
        {".prefab", AssetFileKind::Document}, {".asset", AssetFileKind::Document},
        {".png", AssetFileKind::Image},       {".jpg", AssetFileKind::Image},
        {".jpeg", AssetFileKind::Image},      {".mp3", AssetFileKind::Sound},
    };
    for (const auto& [extension, kind] : k_Kinds)
    {
        // Case does not count: "Icon.PNG" is an image.
        if (EndsWithIgnoreCase(assetPath, extension))
        {
            return kind;
        }
    }
    return AssetFileKind::Other;
}

bool PackageFiles::IsInFolder(std::string_view assetPath, std::string_view folder)
{
    while (folder.ends_with('/'))
    {
        folder.remove_suffix(1);
    }
    // The slash test keeps "UIKit/Icon.png" out of "UI", and the size test keeps out "UI/" itself.
    // A folder given as nothing but slashes holds nothing.
    return !folder.empty() && assetPath.size() > folder.size() + 1 && assetPath.starts_with(folder) &&
           assetPath[folder.size()] == '/';
}

} // namespace Engine
