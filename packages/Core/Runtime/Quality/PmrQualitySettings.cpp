#include "Core/Runtime/Quality/PmrQualitySettings.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Quality/PmrQualityGlobalSettings.h"

namespace Palomir
{

PMR_REFLECT(IPmrQualitySettings)
{
}

PMR_REFLECT(PmrQualitySettings, Object, IPmrQualitySettings)
{
    PMR_FIELD(active);
    PMR_FIELD(name);
    PMR_FIELD(waterReflectLayerMask);
    PMR_FIELD(cameraLayerDistanceScale);
    PMR_FIELD(defaultCullDistance);
    PMR_FIELD(closeCullestDistance);
    PMR_FIELD(closeCullDistance);
    PMR_FIELD(middleCullDistance);
    PMR_FIELD(farCullDistance);
    PMR_FIELD(farestCullDistance);
    PMR_FIELD(reflectiveDistance);
    PMR_FIELD(reflectiveFarDistance_0);
    PMR_FIELD(reflectiveFarDistance_1);
    PMR_FIELD(cullGroupDistanceScale);
    PMR_FIELD(vegetationCullGroupDistanceScale);
    PMR_FIELD(vegetationLodSparse1);
    PMR_FIELD(vegetationLodSparse2);
    PMR_FIELD(vegetationLodSparse3);
    PMR_FIELD(m_PostEffectIndex);
    PMR_FIELD(m_EnablePostEffect);
    PMR_FIELD(m_EnableColorGrading);
    PMR_FIELD(enableGloss);
    PMR_FIELD(enableWeatherScreen);
    PMR_FIELD(enableWeather);
    PMR_FIELD(m_FarClipPlaneRate);
    PMR_FIELD(m_FarClipPlanePercent);
    PMR_FIELD(m_FarClipPlaneMin);
    PMR_FIELD(glassPlaneReflectionMode);
    PMR_FIELD(fogDistanceRate);
    PMR_FIELD(m_EnableProjectiveShadowMap);
    PMR_FIELD(m_LightmapDataIndex);
    PMR_FIELD(m_EffectLOD);
    PMR_FIELD(m_EntityEffectQuality);
    PMR_FIELD(m_JsonData);
}

bool PmrQualitySettings::enablePostEffect() const
{
    return PmrQualityGlobalSettings::GetEnablePostEffect(m_EnablePostEffect);
}

bool PmrQualitySettings::enableColorGrading() const
{
    return PmrQualityGlobalSettings::GetEnableColorGrading(m_EnableColorGrading);
}

bool PmrQualitySettings::enableProjectiveShadowMap() const
{
    return PmrQualityGlobalSettings::GetEnableProjectiveShadowMap(m_EnableProjectiveShadowMap);
}

float PmrQualitySettings::farClipPlanePercent() const
{
    return PmrQualityGlobalSettings::GetFarClipPlaneRate(m_FarClipPlanePercent);
}

Color PmrQualitySettings::getColor() const
{
    return active ? Color::red : Color::white;
}

void PmrQualitySettings::CheckVegetationLodSparse()
{
    for (int* sparse : {&vegetationLodSparse1, &vegetationLodSparse2, &vegetationLodSparse3})
    {
        if (*sparse == 1)
        {
            *sparse = 0;
        }
    }
}

} // namespace Palomir
