/*
 * Carries a scene's ambient light, default reflection and main-light intensity between the engine
 * and a stored profile. `LoadFromScene` captures the engine's present values into the profile, and
 * `Apply` writes them back; the behaviour does the latter once, in `Start`.
 */
#include "SceneSystem/Runtime/Settings/EnvironmentRenderSettings.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(EnvironmentRenderSettings)
{
    PMR_FIELD(customReflectionTexture);
    PMR_FIELD(defaultReflectionMode);
    PMR_FIELD(ambientLight);
    PMR_FIELD(ambientGroundColor);
    PMR_FIELD(ambientEquatorColor);
    PMR_FIELD(ambientSkyColor);
    PMR_FIELD(ambientMode);
}

PMR_REFLECT(EnvironmentRenderSettingProfile, SettingsAsset)
{
    PMR_FIELD(SetEnvironmentRenderSettings);
    PMR_FIELD(desc);
    PMR_FIELD(sceneEnvironmentRenderSettings);
    PMR_FIELD(mainLightintensity);
}

PMR_REFLECT(EnvironmentRenderSettingBehaviour, Behaviour)
{
    PMR_FIELD(environmentRenderSettingProfile);
    PMR_FIELD(mainLight);
    PMR_FIELD(m_DescText);
}

// The engine's render settings are static, so the last profile applied wins and nothing restores
// the earlier values. This method and `LoadFromScene` must cover the same fields, or a captured
// scene would not come back whole.
void EnvironmentRenderSettings::Apply() const
{
    RenderSettings::setCustomReflection(customReflectionTexture);
    RenderSettings::defaultReflectionMode = defaultReflectionMode;
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::ambientGroundColor = ambientGroundColor;
    RenderSettings::ambientEquatorColor = ambientEquatorColor;
    RenderSettings::ambientSkyColor = ambientSkyColor;
    RenderSettings::ambientMode = ambientMode;
}

void EnvironmentRenderSettings::LoadFromScene()
{
    customReflectionTexture = RenderSettings::customReflection();
    defaultReflectionMode = RenderSettings::defaultReflectionMode;
    ambientLight = RenderSettings::ambientLight;
    ambientGroundColor = RenderSettings::ambientGroundColor;
    ambientEquatorColor = RenderSettings::ambientEquatorColor;
    ambientSkyColor = RenderSettings::ambientSkyColor;
    ambientMode = RenderSettings::ambientMode;
}

void EnvironmentRenderSettingProfile::Apply(const Ref<Light>& mainLight) const
{
    // Without a light only the intensity is skipped; the environment settings are still applied.
    if (mainLight)
    {
        mainLight->intensity = mainLightintensity;
    }
    sceneEnvironmentRenderSettings.Apply();
}

void EnvironmentRenderSettingProfile::LoadFromScene(const Ref<Light>& mainLight)
{
    // Without a light the profile keeps the intensity it had, 0.6 if it was never set.
    if (mainLight)
    {
        mainLightintensity = mainLight->intensity;
    }
    sceneEnvironmentRenderSettings.LoadFromScene();
}

void EnvironmentRenderSettingBehaviour::Start()
{
    // With no profile assigned, the engine's settings stay as they are.
    if (environmentRenderSettingProfile)
    {
        environmentRenderSettingProfile->Apply(mainLight);
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
