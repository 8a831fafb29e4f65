#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettingsAsset.h"

#include <string_view>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// Owns the quality level lists (one global asset and per-scene assets), takes the game code's choices and applies a
/// changed quality level once, in its next update. A temperature level applies at once. There is one in the
/// application; the last one created is `instance`. It needs a global asset with at least one temperature level.
class TerrainQualitySettingsBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The last one created, or empty.
    static Ref<TerrainQualitySettingsBehaviour> instance();

    /// Chooses a quality level of `currentQualitySettings`; an index past the end chooses the last. Choosing the
    /// current level again does nothing, once a level has been chosen.
    void SetQualitySetting(int index);
    int currentQualityIndex() const { return m_CurrentQualityIndex; }
    void setCurrentQualityIndex(int index) { SetQualitySetting(index); }

    /// Chooses the per-scene asset of that name (exact); an unknown name or an empty one chooses the global asset. The
    /// level at the current index of the asset now in effect is then chosen.
    void SetCurrentSceneQualitySetting(std::string_view qualityName);

    /// Chooses a temperature level of the global asset and raises the change event at once.
    void SetTemperatureSetting(int index);
    /// Does nothing: the working form is `SetTemperatureSetting`.
    void SetTemperatureSettings(int index);
    /// Does nothing.
    void GetSceneQualityAssets();

    const Ref<TerrainQualitySettingsAsset>& globalQualitySettings() const { return m_GlobalQualityAsset; }
    /// The selected per-scene asset while it is live, else the global one.
    Ref<TerrainQualitySettingsAsset> currentQualitySettings() const;
    Ref<TerrainQualitySettingsAsset> globalQualityAsset() const { return currentQualitySettings(); }
    const std::vector<Ref<TerrainQualitySettings>>& settings() const;
    const Ref<TerrainTemperatureSettings>& temperatureSettings() const;

    /// These cap a size by the global asset of the instance; nothing without an instance.
    static void CaculateWaterRenderTextureSize(int& width, int& height);
    static void CaculateBloomRenderTextureSize(int& width, int& height);
    static void CaculateSunRayRenderTextureSize(int& width, int& height);
    static void CaculateBlurRenderTextureSize(int& width, int& height);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnCurrentQualityIndexChanged();

    Ref<TerrainQualitySettingsAsset> m_CurrentSceneQualityAssets;
    std::vector<Ref<TerrainQualitySettingsAsset>> m_SceneQualityAssets;
    Ref<TerrainQualitySettingsAsset> m_GlobalQualityAsset;
    int m_CurrentQualityIndex = 0;
    bool m_HasInitialized = false;
    bool m_Dirty = false;
};

} // namespace Palomir::SceneSystem::TerrainSupport
