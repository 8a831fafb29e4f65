#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Palomir
{

/// Which of a bundle's three lower levels of detail exist, and under which names.
struct AssetBundleNameLODInfo
{
    static constexpr int k_LevelCount = 3;

    int indexMask = 0; ///< Bit 0 stands for level 1.
    /// From level 1 on: "<NONE>" for a missing level, but all "<EMPTY>" when there is no level at all.
    std::array<std::string, k_LevelCount> lodNames;
};

/// Finds the variants "x-lod1.ab" to "x-lod3.ab" of a bundle "x.ab" among the known bundles. Main thread only.
class AssetBundleNameLODUtls
{
public:
    static constexpr int NONE_QUALITY = -1;
    static constexpr int MAX_QUALITY = -255;
    static constexpr int TOP_QUALITY = 0;
    static constexpr int LOWEST_QUALITY = 3;
    static constexpr int LOD_UNINITIALIZED = -1;

    /// Replaces the known bundles. A name that is listed twice raises `DuplicateKeyError` and changes nothing.
    static void Initialize(std::span<const std::string> names);

    /// False, which is logged, for an unknown bundle and before `Initialize`.
    static bool TryGetAssetBundleNameLODIndex(std::string_view assetbundleName, AssetBundleNameLODInfo& info);

    /// False, with the empty text, unless that level from 1 to 3 exists.
    static bool TryGetAssetBundleNameLOD(const AssetBundleNameLODInfo& info, int LODIndex,
                                         std::string& assetBundleName);

    /// The level's entry of `lodNames`. Level 0 is the bundle itself, and so is every level of an unknown bundle, which
    /// is logged. A level that a known bundle cannot have raises `RangeError`.
    static std::string ReadAssetBundleNameLOD(std::string_view assetbundleName, int LODIndex);

private:
    /// Builds the entry on first use; null for an unknown bundle.
    static const AssetBundleNameLODInfo* FindInfo(std::string_view assetbundleName);
    static AssetBundleNameLODInfo BuildInfo(std::string_view assetbundleName);
    static std::string MakeAssetBundleNameLOD(std::string_view abName, int LODIndex);
};

} // namespace Palomir
