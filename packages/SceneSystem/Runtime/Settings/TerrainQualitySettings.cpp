/*
 * Describes the quality and temperature levels to reflection and answers what a quality level
 * effectively allows. The stored `m_` switches and the far-clip percentage are the level's own
 * wishes; their accessors pass them through `TerrainQualityGlobalSettings`, which limits them by
 * the current temperature level. Code that needs the effective value must therefore use the
 * accessor, not the field.
 */
#include "SceneSystem/Runtime/Settings/TerrainQualitySettings.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"

namespace Palomir::SceneSystem::TerrainSupport
{

// The fields listed are the stored values, before any limit by the temperature level, so
// reflection does not see what the accessors answer.
PMR_REFLECT(TerrainQualitySettings)
{
    PMR_FIELD(active);
    PMR_FIELD(name);
    PMR_FIELD(waterReflectLayerMask);
    PMR_FIELD(cameraLayerDistanceScale);
    PMR_FIELD(defaultCullDistance);
    PMR_FIELD(distanceCull_Dst0);
    PMR_FIELD(distanceCull_Dst1);
    PMR_FIELD(distanceCull_Dst2);
    PMR_FIELD(distanceCull_Dst3);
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
    PMR_FIELD(m_EnableWiggle);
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
}

PMR_REFLECT(TerrainTemperatureSettings)
{
    PMR_FIELD(name);
    PMR_FIELD(enablePostEffect);
    PMR_FIELD(enableColorGrading);
    PMR_FIELD(enableWiggle);
    PMR_FIELD(farClipPlanePercent);
    PMR_FIELD(enableProjectiveShadowMap);
    PMR_FIELD(enableEffectQualityOverride);
    PMR_FIELD(effectQualityOverride);
}

// The answer depends on global state, here and in the accessors below: the same quality level can
// answer true now and false after a hotter level is stored, so a result kept by the caller can go
// stale.
bool TerrainQualitySettings::enablePostEffect() const
{
    return TerrainQualityGlobalSettings::GetEnablePostEffect(m_EnablePostEffect);
}

bool TerrainQualitySettings::enableColorGrading() const
{
    return TerrainQualityGlobalSettings::GetEnableColorGrading(m_EnableColorGrading);
}

bool TerrainQualitySettings::enableWiggle() const
{
    return TerrainQualityGlobalSettings::GetEnableWiggleGrading(m_EnableWiggle);
}

bool TerrainQualitySettings::enableProjectiveShadowMap() const
{
    return TerrainQualityGlobalSettings::GetEnableProjectiveShadowMap(m_EnableProjectiveShadowMap);
}

float TerrainQualitySettings::farClipPlanePercent() const
{
    // The value limited is `m_FarClipPlanePercent`; `m_FarClipPlaneRate` takes no part.
    return TerrainQualityGlobalSettings::GetFarClipPlaneRate(m_FarClipPlanePercent);
}

Color TerrainQualitySettings::getColor() const
{
    // Opaque red marks an active level, opaque white an inactive one.
    return active ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void TerrainQualitySettings::CheckVegetationLodSparse()
{
    // Goes through pointers so that the change lands in the fields themselves. Only the value 1 is
    // replaced: 1, 2 and 3 become 0, 2 and 3, and a second call changes nothing more.
    for (int* sparse : {&vegetationLodSparse1, &vegetationLodSparse2, &vegetationLodSparse3})
    {
        if (*sparse == 1)
        {
            *sparse = 0;
        }
    }
}

void TerrainTemperatureSettings::EffectQualityValueDropdown() const
{
    throw NotImplementedError("TerrainTemperatureSettings.EffectQualityValueDropdown");
}

} // namespace Palomir::SceneSystem::TerrainSupport
