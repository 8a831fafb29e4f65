#pragma once

#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Lightmaps.h"
#include "Engine/Scenes/Behaviour.h"

#include <optional>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// The textures of one stored lightmap.
struct TerrainLightmapData
{
    Ref<Texture> lightmapColor;
    Ref<Texture> lightmapDir; ///< May be empty.
    Ref<Texture> shadowMask;  ///< May be empty.
};

/// One baked lightmap set of a map, which `TerrainMapLightmapSettings` switches to.
class TerrainLightmapDataAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Gives the set to the engine as the scene's lightmaps when `overrideLightmapData`, and sets the lightmap mode
    /// when `overrideLightmapMode`, except that a non-directional scene is never made directional.
    void Apply(LightmapsMode sceneLightmapsMode);

    /// Replaces the stored set by the scene's current lightmaps (for the editor). Records built by an earlier apply
    /// are kept.
    void SaveCurrentSceneLightmapData();

    LightmapsMode currentLightmapsMode() const { return LightmapSettings::lightmapsMode; }

    bool overrideLightmapData = true;
    bool overrideLightmapMode = false;

private:
    std::vector<TerrainLightmapData> m_TerrainLightmapData;
    std::optional<std::vector<LightmapData>> m_LightmapData; ///< Built on the first apply.
    LightmapsMode m_LightmapsMode = LightmapsMode::NonDirectional;
};

/// Switches a map between its lightmap sets. Set 0 counts as shown at first, so asking for it first does nothing.
class TerrainMapLightmapSettings : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Applies the set at the index (the last one past the end). A negative index, no sets, or the current index do
    /// nothing.
    void ApplyLightmapData(int index);

    /// Records the scene's lightmap mode, once.
    void SaveDefaultLightmapSettings();

protected:
    void Awake() override;

private:
    int m_CurrentLightmapDataIndex = 0;
    std::vector<Ref<TerrainLightmapDataAsset>> m_LightmapDataAssets;
    LightmapsMode m_CurrentSceneLightmapsMode = LightmapsMode::NonDirectional;
    bool m_Init = false;
};

/// Takes the lightmaps away from the renderers on its object and below it, inactive ones included, when it starts.
class TerrainRemoveLightmapBehavior : public Behaviour
{
public:
    void RemoveLightmap();

protected:
    void Start() override;
};

} // namespace Palomir::SceneSystem::TerrainSupport
