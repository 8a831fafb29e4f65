#pragma once

#include "Engine/Objects/Asset.h"
#include "SceneSystem/Runtime/GridMap/PmrSceneDataMap.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// The effects of one ground type. The runtime service finds an asset by its place in the map's list; `groundType` is
/// for the level designers and the game code.
class GroundEffectAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// One effect and its sound.
    struct GroundEffectData
    {
        std::int32_t runEffectId = 0;
        std::int32_t soundEffectId = 0;

        /// Both ids 0: what a search that finds nothing gives.
        static const GroundEffectData emptyData;

        bool operator==(const GroundEffectData&) const = default;
    };

    std::uint8_t groundType = 0;
    std::vector<GroundEffectData> effectData;
};

/// A designer-side collection of ground effects; nothing in the framework reads it.
class GroundEffectGroupAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    std::vector<Ref<GroundEffectAsset>> groundFootMarkEffects;
};

/// A designer-side marker of a ground type.
class GroundTypeFeatureAsset : public SettingsAsset
{
    PMR_DESCRIBED;
};

/// The map's ground data: cell value 0 has no ground type, value t ≥ 1 is described by `groundEffects[t − 1]`.
class SceneGroundEffectAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    PmrSceneDataMap dataMap; ///< One byte per grid cell, row-major.
    std::vector<Ref<GroundEffectAsset>> groundEffects;
};

} // namespace Palomir
