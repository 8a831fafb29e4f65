#pragma once

#include <cstdint>
#include <string>

namespace Palomir
{

/// An authored record of where an asset, usually a sound, comes from and how it is to be played.
struct AssetData
{
    std::string assetBundleName;
    std::string assetName;
    std::int32_t soundGroupID = 0;
    std::int32_t priority = 0;
    bool downloadFromLogicPacked = false;
    bool playWhenDownloaded = false;
};

} // namespace Palomir
