/*
 * Finds the lower-quality variants of a bundle by name alone: a variant exists if its constructed
 * name is among those given to `Initialize`. `FindInfo` builds a bundle's entry on the first
 * request and caches it in the shared lookup, which the public queries then read. Until
 * `Initialize` has run, no bundle is found.
 */
#include "AssetPackageSupport/Runtime/References/AssetBundleNameLODUtls.h"

#include "Base/Collections/HashMap.h"
#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"

#include <optional>

namespace Palomir
{

namespace
{

constexpr std::string_view k_BundleExtension = ".ab";
// Indexed by level. The suffixes carry the extension because `MakeAssetBundleNameLOD` strips it
// from the name.
constexpr std::array s_LODName = {"", "-lod1.ab", "-lod2.ab", "-lod3.ab"};
constexpr std::string_view s_NONE = "<NONE>";
constexpr std::array s_EmptyArray = {"<EMPTY>", "<EMPTY>", "<EMPTY>"};

/// Every known bundle, with its entry once that has been asked for.
using Lookup = HashMap<std::string, std::optional<AssetBundleNameLODInfo>>;

std::optional<Lookup>& s_LODLookup()
{
    return Immortal<std::optional<Lookup>, AssetBundleNameLODUtls>();
}

int GetLevelBit(int level)
{
    // Level 1 is the lowest bit, and level 3 gives 1 << 2 = 4. The level must be at least 1, as a
    // negative shift is undefined.
    return 1 << (level - 1);
}

} // namespace

void AssetBundleNameLODUtls::Initialize(std::span<const std::string> names)
{
    Lookup lookup;
    lookup.reserve(names.size());
    for (const std::string& name : names)
    {
        lookup.Add(name, std::nullopt);
    }
    // Replacing the whole lookup also drops the entries cached for the former names.
    s_LODLookup() = std::move(lookup);
}

bool AssetBundleNameLODUtls::TryGetAssetBundleNameLODIndex(std::string_view assetbundleName,
                                                           AssetBundleNameLODInfo& info)
{
    const AssetBundleNameLODInfo* found = FindInfo(assetbundleName);
    info = found != nullptr ? *found : AssetBundleNameLODInfo();
    if (!s_LODLookup())
    {
        EngineLog::Info(Format("TryGetAssetBundleNameLODIndex Failed Lookup == null  : {0}", assetbundleName));
    }
    else if (found == nullptr)
    {
        EngineLog::Info(Format("TryGetAssetBundleNameLODIndex Failed info NOT found : {0}", assetbundleName));
    }
    return found != nullptr;
}

bool AssetBundleNameLODUtls::TryGetAssetBundleNameLOD(const AssetBundleNameLODInfo& info, int LODIndex,
                                                      std::string& assetBundleName)
{
    // The range test must stay in front of the shift. With a mask of 5, levels 1 and 3 exist, and
    // level 2 gives false and an empty name.
    const bool exists =
        LODIndex > TOP_QUALITY && LODIndex <= LOWEST_QUALITY && (info.indexMask & GetLevelBit(LODIndex)) != 0;
    assetBundleName = exists ? At(info.lodNames, LODIndex - 1) : std::string();
    return exists;
}

std::string AssetBundleNameLODUtls::ReadAssetBundleNameLOD(std::string_view assetbundleName, int LODIndex)
{
    if (LODIndex != TOP_QUALITY)
    {
        if (const AssetBundleNameLODInfo* info = FindInfo(assetbundleName))
        {
            // For a level that a known bundle lacks, this is the marker stored by `BuildInfo`, not
            // the name passed in.
            return At(info->lodNames, LODIndex - 1);
        }
        EngineLog::Info(Format("ReadAssetBundleNameLOD LODIndex = {0} is Missing", LODIndex));
    }
    return std::string(assetbundleName);
}

const AssetBundleNameLODInfo* AssetBundleNameLODUtls::FindInfo(std::string_view assetbundleName)
{
    std::optional<AssetBundleNameLODInfo>* entry = s_LODLookup() ? s_LODLookup()->Find(assetbundleName) : nullptr;
    if (entry == nullptr)
    {
        return nullptr;
    }
    // An empty entry marks a bundle that is known but has not been asked for yet.
    if (!entry->has_value())
    {
        *entry = BuildInfo(assetbundleName);
    }
    // Points into the lookup, so it is valid only until the next `Initialize`.
    return &entry->value();
}

AssetBundleNameLODInfo AssetBundleNameLODUtls::BuildInfo(std::string_view assetbundleName)
{
    AssetBundleNameLODInfo info;
    // If "hero.ab" has only "hero-lod1.ab" and "hero-lod3.ab" beside it, the mask is 1 | 4 = 5 and
    // the second name is `s_NONE`.
    for (int level = 1; level <= LOWEST_QUALITY; ++level)
    {
        const std::string variant = MakeAssetBundleNameLOD(assetbundleName, level);
        const bool exists = s_LODLookup()->Contains(variant);
        info.indexMask |= exists ? GetLevelBit(level) : 0;
        At(info.lodNames, level - 1) = exists ? std::string_view(variant) : s_NONE;
    }
    if (info.indexMask == 0)
    {
        std::ranges::copy(s_EmptyArray, info.lodNames.begin());
    }
    return info;
}

std::string AssetBundleNameLODUtls::MakeAssetBundleNameLOD(std::string_view abName, int LODIndex)
{
    // Cuts the last three characters unchecked, so the name should end in the extension; "tree.ab"
    // at level 2 becomes "tree-lod2.ab". The minimum keeps a shorter name from losing more than it
    // has.
    abName.remove_suffix(std::min(abName.size(), k_BundleExtension.size()));
    return std::string(abName) + At(s_LODName, LODIndex);
}

} // namespace Palomir
