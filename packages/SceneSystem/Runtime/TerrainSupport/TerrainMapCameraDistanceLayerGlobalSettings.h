#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

class TerrainMapCameraDistanceLayerSettings;

/// The one behaviour that applies the per-layer cull distances and the far clip plane to the main camera, from the
/// current quality level and the most recently registered scene settings (or its own defaults when none are). It is
/// its own singleton while it exists, and re-applies on every quality or temperature change.
class TerrainMapCameraDistanceLayerGlobalSettings : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view k_GlobalSettingName = "Global";

    /// The live instance, or empty.
    static Ref<TerrainMapCameraDistanceLayerGlobalSettings> singleton();
    /// The `settingName` of the scene settings in force, or "Global"; empty until something was applied.
    static const std::string& activeSettingName();

    /// Registers or unregisters scene settings, then applies the current quality level.
    void Add(const Ref<TerrainMapCameraDistanceLayerSettings>& settings);
    void Remove(const Ref<TerrainMapCameraDistanceLayerSettings>& settings);
    /// Without a level or a main camera, nothing.
    void Apply(const Ref<TerrainQualitySettings>& level);

    /// Sets the camera's far clip plane.
    void ApplyFarClipPlane(const Ref<Camera>& camera, float farClipPlane) const;

    const std::vector<Ref<TerrainMapCameraDistanceLayerSettings>>& settings() const { return m_Settings; }

    /// Per-layer distances used when no scene settings are registered.
    std::vector<float> defaultLayerDistance = std::vector<float>(Layers::k_Count);
    /// What is handed to the camera; only the default layer and the four distance-cull layers are written.
    std::vector<float> layerDistance = std::vector<float>(Layers::k_Count);
    /// The far clip plane before quality scaling; the quality behaviour sets it on every level change.
    float globalFarClipPlane = 300.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnQualitySettingsChange(const Ref<TerrainQualitySettings>& level, TerrainQualityGlobalSettings::Mode mode);
    void ApplyDefaultSettings(const Ref<Camera>& camera, const Ref<TerrainQualitySettings>& level);
    static void ApplyLayerCullDistances(const Ref<Camera>& camera, std::vector<float>& layerDistance,
                                        const TerrainQualitySettings& level,
                                        TerrainMapCameraDistanceLayerSettings& topSettings);
    static float GetFarClipPlane(float farClipPlane, const TerrainQualitySettings& level);

    std::vector<Ref<TerrainMapCameraDistanceLayerSettings>> m_Settings;
};

} // namespace Palomir::SceneSystem::TerrainSupport
