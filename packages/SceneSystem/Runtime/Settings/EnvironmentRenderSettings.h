#pragma once

#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace Palomir::SceneSystem::TerrainSupport
{

/// The ambient light and default reflection of a scene, as the engine's render settings hold them.
struct EnvironmentRenderSettings
{
    /// Writes them to the engine's render settings.
    void Apply() const;
    /// Reads them from the engine's render settings.
    void LoadFromScene();

    Ref<Texture> customReflectionTexture;
    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    Color ambientLight;
    Color ambientGroundColor;
    Color ambientEquatorColor;
    Color ambientSkyColor;
    AmbientMode ambientMode = AmbientMode::Skybox;
};

/// Environment render settings and a main-light intensity, applied when a scene starts.
class EnvironmentRenderSettingProfile : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Sets a live light's intensity, then applies the settings.
    void Apply(const Ref<Light>& mainLight) const;
    /// Takes the intensity of a live light, then loads the settings from the engine.
    void LoadFromScene(const Ref<Light>& mainLight);

    bool SetEnvironmentRenderSettings = true; ///< Nothing reads it.
    std::string desc;
    EnvironmentRenderSettings sceneEnvironmentRenderSettings;
    float mainLightintensity = 0.6f;
};

/// Applies its profile with its main light when it starts.
class EnvironmentRenderSettingBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<EnvironmentRenderSettingProfile> environmentRenderSettingProfile;
    Ref<Light> mainLight;

protected:
    void Start() override;

private:
    Ref<Component> m_DescText; ///< A text label for the editor; nothing reads it.
};

} // namespace Palomir::SceneSystem::TerrainSupport
