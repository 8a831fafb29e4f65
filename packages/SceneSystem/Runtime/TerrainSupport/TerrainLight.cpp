/*
 * Makes an object follow the scene's sun light, and scales the lights under an object. The
 * follower looks its target up when it wakes or is enabled, then copies position and rotation on
 * each update without searching again. The scaler keeps each light's recorded values in a
 * component on that light, so repeated calls start from those and do not compound.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainLight.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainLight, Behaviour)
{
}

PMR_REFLECT(TerrainSunLightDirection, Behaviour)
{
    PMR_FIELD(m_TargetLight);
}

PMR_REFLECT(TerrainScaleInfo, Behaviour)
{
    PMR_FIELD(lightRange);
    PMR_FIELD(intensity);
}

PMR_REFLECT(TerrainLightScaler, Behaviour)
{
    PMR_FIELD(scaleFactor);
    PMR_FIELD(scaleIntensity);
    PMR_FIELD(intensityScaleFactor);
}

bool TerrainLight::IsKeyLight(const Ref<Light>& light)
{
    return ContainsIgnoreCase(light->sceneObject()->name(), "key");
}

void TerrainSunLightDirection::Awake()
{
    m_CachedTransform = transform();
    FindLight();
}

void TerrainSunLightDirection::OnEnable()
{
    FindLight();
}

void TerrainSunLightDirection::FindLight()
{
    if (const Ref<TerrainLight> marked = Scenes::FindFirst<TerrainLight>())
    {
        m_TargetLight = marked->transform();
    }
    else if (const Ref<Light> light = Scenes::FindFirst<Light>())
    {
        m_TargetLight = light->transform();
    }
}

void TerrainSunLightDirection::Update()
{
    if (m_TargetLight)
    {
        m_CachedTransform->SetPositionAndRotation(m_TargetLight->position(), m_TargetLight->rotation());
    }
}

void TerrainLightScaler::Scale()
{
    for (const Ref<Light>& light : GetComponentsInChildren<Light>(true))
    {
        Ref<TerrainScaleInfo> info = light->GetComponent<TerrainScaleInfo>();
        if (!info)
        {
            info = light->sceneObject()->AddComponent<TerrainScaleInfo>();
            info->lightRange = light->range;
        }
        // Tested apart from the creation above, so that an info component already on the light
        // with no intensity recorded is filled in as well.
        if (info->intensity < 0.0f)
        {
            info->intensity = light->intensity;
        }
        const bool hasRange =
            light->type == LightType::Spot || light->type == LightType::Point || light->type == LightType::Rectangle;
        if (hasRange)
        {
            // With a recorded range of 10 and a scaleFactor of 2, the range is 20 after every
            // call, not 40 after the second.
            light->range = info->lightRange * scaleFactor;
            light->intensity = info->intensity * intensityScaleFactor;
        }
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
