#pragma once

#include "Core/Runtime/JsonData/PmrJsonConfig.h"
#include "Core/Runtime/Quality/IPmrQualitySettings.h"
#include "Engine/Maths/Color.h"

#include <string>
#include <vector>

namespace Palomir
{

/// One quality level. Distances are in world units.
class PmrQualitySettings : public IPmrQualitySettings
{
    PMR_DESCRIBED;

public:
    /// These four read as the level's own value, capped by the current temperature level.
    bool enablePostEffect() const override;
    bool enableColorGrading() const;
    bool enableProjectiveShadowMap() const;
    float farClipPlanePercent() const;

    void setEnablePostEffect(bool enable) { m_EnablePostEffect = enable; }
    void setEnableColorGrading(bool enable) { m_EnableColorGrading = enable; }
    void setEnableProjectiveShadowMap(bool enable) { m_EnableProjectiveShadowMap = enable; }
    void setFarClipPlanePercent(float fraction) { m_FarClipPlanePercent = fraction; }

    int postEffectIndex() const { return m_PostEffectIndex; }
    float farClipPlaneMin() const { return m_FarClipPlaneMin; }
    int effectLOD() const { return m_EffectLOD; }
    static int maxEffectLOD() { return 3; }
    const std::vector<Ref<PmrJsonConfig>>& jsonData() const { return m_JsonData; }

    /// The level's colour in an editor.
    Color getColor() const;

    /// Keeping one plant in every one is no thinning, so each sparse value of 1 becomes 0.
    void CheckVegetationLodSparse();

    bool active = false;
    std::string name;
    int waterReflectLayerMask = 0;
    float cameraLayerDistanceScale = 1.0f;
    float defaultCullDistance = 1000.0f;
    float closeCullestDistance = 40.0f;
    float closeCullDistance = 40.0f;
    float middleCullDistance = 60.0f;
    float farCullDistance = 80.0f;
    float farestCullDistance = 80.0f;
    float reflectiveDistance = 80.0f;
    float reflectiveFarDistance_0 = 40.0f;
    float reflectiveFarDistance_1 = 60.0f;
    float cullGroupDistanceScale = 1.0f;
    float vegetationCullGroupDistanceScale = 1.0f;
    int vegetationLodSparse1 = 0;
    int vegetationLodSparse2 = 0;
    int vegetationLodSparse3 = 0;
    bool enableGloss = true;
    bool enableWeatherScreen = true;
    bool enableWeather = true;
    int glassPlaneReflectionMode = 0;
    float fogDistanceRate = 1.0f;

private:
    int m_PostEffectIndex = -1;
    bool m_EnablePostEffect = false;
    bool m_EnableColorGrading = false;
    float m_FarClipPlaneRate = 1.0f;
    float m_FarClipPlanePercent = 1.0f;
    float m_FarClipPlaneMin = 1000.0f;
    bool m_EnableProjectiveShadowMap = true;
    int m_LightmapDataIndex = -1;
    int m_EffectLOD = 0;
    int m_EntityEffectQuality = 0;
    std::vector<Ref<PmrJsonConfig>> m_JsonData;
};

} // namespace Palomir
