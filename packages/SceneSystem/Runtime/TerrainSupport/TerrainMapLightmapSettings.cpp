/*
 * Switches the engine's global lightmaps and lightmap mode between stored sets, and can detach
 * renderers from their lightmaps. A switch runs from the map component, which records the scene's
 * own mode once and picks a set by index, to that set's asset, which writes to `LightmapSettings`.
 * The scene's mode must be recorded before the first set is applied, since applying may overwrite
 * the global one.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapLightmapSettings.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainLightmapData)
{
    PMR_FIELD(lightmapColor);
    PMR_FIELD(lightmapDir);
    PMR_FIELD(shadowMask);
}

PMR_REFLECT(TerrainLightmapDataAsset, SettingsAsset)
{
    PMR_FIELD(m_TerrainLightmapData);
    PMR_FIELD(overrideLightmapData);
    PMR_FIELD(m_LightmapsMode);
    PMR_FIELD(overrideLightmapMode);
}

PMR_REFLECT(TerrainMapLightmapSettings, Behaviour)
{
    PMR_FIELD(m_CurrentLightmapDataIndex);
    PMR_FIELD(m_LightmapDataAssets);
    PMR_RUNTIME_FIELD(m_CurrentSceneLightmapsMode);
    PMR_RUNTIME_FIELD(m_Init);
}

PMR_REFLECT(TerrainRemoveLightmapBehavior, Behaviour)
{
}

void TerrainLightmapDataAsset::Apply(LightmapsMode sceneLightmapsMode)
{
    if (!m_LightmapData)
    {
        m_LightmapData.emplace();
        for (const TerrainLightmapData& stored : m_TerrainLightmapData)
        {
            m_LightmapData->push_back({.lightmapColor = stored.lightmapColor,
                                       .lightmapDir = stored.lightmapDir,
                                       .shadowMask = stored.shadowMask});
        }
    }
    if (overrideLightmapData)
    {
        LightmapSettings::setLightmaps(*m_LightmapData);
    }
    // Only this pairing is held back: a NonDirectional scene keeps its mode under a
    // CombinedDirectional set, while a CombinedDirectional scene can still be changed to
    // NonDirectional.
    const bool wouldAddDirection =
        sceneLightmapsMode == LightmapsMode::NonDirectional && m_LightmapsMode == LightmapsMode::CombinedDirectional;
    if (overrideLightmapMode && !wouldAddDirection)
    {
        LightmapSettings::lightmapsMode = m_LightmapsMode;
    }
}

void TerrainLightmapDataAsset::SaveCurrentSceneLightmapData()
{
    m_TerrainLightmapData.clear();
    for (const LightmapData& lightmap : LightmapSettings::lightmaps())
    {
        m_TerrainLightmapData.push_back({.lightmapColor = lightmap.lightmapColor,
                                         .lightmapDir = lightmap.lightmapDir,
                                         .shadowMask = lightmap.shadowMask});
    }
}

void TerrainMapLightmapSettings::Awake()
{
    SaveDefaultLightmapSettings();
}

void TerrainMapLightmapSettings::SaveDefaultLightmapSettings()
{
    // Recording again after a set has changed the global mode would take that set's mode for the
    // scene's.
    if (!m_Init)
    {
        m_Init = true;
        m_CurrentSceneLightmapsMode = LightmapSettings::lightmapsMode;
    }
}

void TerrainMapLightmapSettings::ApplyLightmapData(int index)
{
    if (index < 0 || m_LightmapDataAssets.empty() || index == m_CurrentLightmapDataIndex)
    {
        return;
    }
    // Covers a call that comes before `Awake`.
    SaveDefaultLightmapSettings();
    // The index is kept as asked, not clamped: with three sets, 5 applies set 2, a second 5
    // returns early, and a later 2 applies that set again.
    m_CurrentLightmapDataIndex = index;
    // Cannot wrap below zero, because an empty list has already returned above.
    const std::size_t last = m_LightmapDataAssets.size() - 1;
    if (const Ref<TerrainLightmapDataAsset>& set =
            m_LightmapDataAssets[std::min(static_cast<std::size_t>(index), last)])
    {
        set->Apply(m_CurrentSceneLightmapsMode);
    }
}

void TerrainRemoveLightmapBehavior::Start()
{
    RemoveLightmap();
}

void TerrainRemoveLightmapBehavior::RemoveLightmap()
{
    // Only the renderers' indices change; the engine's list of lightmaps stays as it is.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true))
    {
        renderer->lightmapIndex = -1;
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
