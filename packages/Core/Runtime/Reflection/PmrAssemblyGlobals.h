#pragma once

#include <string_view>

namespace Palomir
{

/// The names of the hot-update code packages, and the asset addresses of their scrambled files, in which {0} is the
/// package's name.
class PmrAssemblyGlobals
{
public:
    /// A package whose name begins with this is a hot-update package.
    static constexpr std::string_view HotfixAssemblyNamePrefix = "Palomir.Hotfix";

    /// The package that the launcher loads, and the `IPmrEntryPoint` in it that it enters.
    static constexpr std::string_view UpdaterAssemblyName = "Palomir.Hotfix.UpdateSystem";
    static constexpr std::string_view UpdaterEntryTypeName = "Palomir.Hotfix.UpdateSystem.UpdaterMain";

    static constexpr std::string_view s_UpdaterDllAssetPathFormat =
        "Assets/GameAssets/Data/Dll/Updater_PAK/{0}.dll.bytes";
    static constexpr std::string_view s_UpdaterDllPdbAssetPathFormat =
        "Assets/GameAssets/Data/Dll/Updater_PAK/{0}.pdb.bytes";
    static constexpr std::string_view s_NormalDllAssetPathFormat =
        "Assets/GameAssets/Data/Dll/Normal_PAK/{0}.dll.bytes";
    static constexpr std::string_view s_NormalDllPdbAssetPathFormat =
        "Assets/GameAssets/Data/Dll/Normal_PAK/{0}.pdb.bytes";
};

} // namespace Palomir
