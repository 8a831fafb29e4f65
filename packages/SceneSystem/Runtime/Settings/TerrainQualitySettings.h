#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Color.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlane.h"

#include <string>

namespace Palomir::SceneSystem::TerrainSupport
{

/// One quality level: the distances, scales and switches of every render feature of a map. A level is kept in a
/// `TerrainQualitySettingsAsset`; the current one is `TerrainQualityGlobalSettings::currentSetting`. The gated
/// switches read as the level's own flag and the current temperature level's.
class TerrainQualitySettings : public virtual Object
{
    PMR_DESCRIBED;

public:
    static constexpr int maxEffectLOD = 3;

    bool enablePostEffect() const;
    void setEnablePostEffect(bool value) { m_EnablePostEffect = value; }
    bool enableColorGrading() const;
    void setEnableColorGrading(bool value) { m_EnableColorGrading = value; }
    bool enableWiggle() const;
    void setEnableWiggle(bool value) { m_EnableWiggle = value; }
    bool enableProjectiveShadowMap() const;
    void setEnableProjectiveShadowMap(bool value) { m_EnableProjectiveShadowMap = value; }
    /// The smaller of the level's and the temperature level's.
    float farClipPlanePercent() const;
    void setFarClipPlanePercent(float value) { m_FarClipPlanePercent = value; }

    int postEffectIndex() const { return m_PostEffectIndex; }
    float farClipPlaneMin() const { return m_FarClipPlaneMin; }
    int effectLOD() const { return m_EffectLOD; }

    /// Red for the active level, white otherwise: a colour for level lists in the editor.
    Color getColor() const;

    /// Replaces each sparse value that is 1 by 0 (an editor check).
    void CheckVegetationLodSparse();

    bool active = false;
    std::string name;
    int waterReflectLayerMask = 0;
    float cameraLayerDistanceScale = 1.0f;
    float defaultCullDistance = 1000.0f;
    float distanceCull_Dst0 = 40.0f;
    float distanceCull_Dst1 = 40.0f;
    float distanceCull_Dst2 = 60.0f;
    float distanceCull_Dst3 = 80.0f;
    float farestCullDistance = 80.0f;
    float reflectiveDistance = 80.0f;
    float reflectiveFarDistance_0 = 40.0f;
    float reflectiveFarDistance_1 = 60.0f;
    float cullGroupDistanceScale = 1.0f;
    float vegetationCullGroupDistanceScale = 1.0f;
    int vegetationLodSparse1 = 0; ///< The sparse values of grass levels 1 to 3.
    int vegetationLodSparse2 = 0;
    int vegetationLodSparse3 = 0;
    bool enableGloss = true;
    bool enableWeatherScreen = true;
    bool enableWeather = true;
    PlaneReflectionMode glassPlaneReflectionMode = PlaneReflectionMode::Off;
    float fogDistanceRate = 1.0f; ///< Scales the map's fog start and end distances.

private:
    int m_PostEffectIndex = -1;
    bool m_EnablePostEffect = false;
    bool m_EnableColorGrading = false;
    bool m_EnableWiggle = false;
    float m_FarClipPlaneRate = 1.0f; ///< Nothing reads it.
    float m_FarClipPlanePercent = 1.0f;
    float m_FarClipPlaneMin = 1000.0f;
    bool m_EnableProjectiveShadowMap = true;
    int m_LightmapDataIndex = -1; ///< Nothing reads it.
    int m_EffectLOD = 0;
    int m_EntityEffectQuality = 0; ///< Nothing reads it.
};

/// One temperature level: it can only take features away from the current quality level.
class TerrainTemperatureSettings : public virtual Object
{
    PMR_DESCRIBED;

public:
    /// An editor list provider that is not built; raises `NotImplementedError`.
    void EffectQualityValueDropdown() const;

    std::string name;
    bool enablePostEffect = true;
    bool enableColorGrading = true;
    bool enableWiggle = true;
    float farClipPlanePercent = 1.0f;
    bool enableProjectiveShadowMap = true;
    bool enableEffectQualityOverride = false; ///< Nothing reads it.
    int effectQualityOverride = 0;            ///< Nothing reads it.
};

} // namespace Palomir::SceneSystem::TerrainSupport
