/*
 * Publishes a map's ambient light through global shader properties. `TerrainEnvironment` writes
 * colour and intensity as two values in `Awake` and ties a shader keyword to its enabled state.
 * `TerrainEnvironmentV2` packs both into one vector, publishes it again when the weather ambient
 * changes, and leaves the keyword alone. Both write the same colour property, so the last writer
 * wins.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainEnvironmentV2.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainEnvironment, Behaviour)
{
    PMR_FIELD(AmbientColor);
    PMR_FIELD(AmbientIntensity);
}

PMR_REFLECT(TerrainEnvironmentV2, Behaviour)
{
    PMR_FIELD(AmbientColor);
    PMR_FIELD(m_AmbientColor);
    PMR_FIELD(AmbientIntensity);
    PMR_FIELD(m_WeatherAmbient);
    PMR_PROPERTY(weatherAmbient, setWeatherAmbient);
}

namespace
{

constexpr std::string_view k_EnvironmentKeyword = "TERRAIN_ENVIRONMENT";

// A weak reference, so the slot does not keep a destroyed environment alive.
Weak<TerrainEnvironmentV2>& s_Instance()
{
    return Immortal<Weak<TerrainEnvironmentV2>, TerrainEnvironmentV2>();
}

} // namespace

void TerrainEnvironment::Awake()
{
    Shader::EnableKeyword(k_EnvironmentKeyword);
    Shader::globals().SetColor("_Terrain_EnvironmentAmbientColor", AmbientColor);
    Shader::globals().SetFloat("_Terrain_EnvironmentAmbientIntensity", AmbientIntensity);
}

void TerrainEnvironment::OnEnable()
{
    Shader::EnableKeyword(k_EnvironmentKeyword);
}

void TerrainEnvironment::OnDisable()
{
    Shader::DisableKeyword(k_EnvironmentKeyword);
}

void TerrainEnvironment::OnDestroy()
{
    Shader::DisableKeyword(k_EnvironmentKeyword);
}

Ref<TerrainEnvironmentV2> TerrainEnvironmentV2::instance()
{
    return s_Instance().Lock();
}

void TerrainEnvironmentV2::setWeatherAmbient(float value)
{
    m_WeatherAmbient = value;
    UpdateValue();
}

void TerrainEnvironmentV2::Awake()
{
    // The newest environment takes the slot from an earlier one without a check.
    s_Instance() = Weak(this);
    UpdateValue();
}

void TerrainEnvironmentV2::OnDestroy()
{
    // A newer environment may have taken the place already; it stays.
    if (s_Instance().Get() == this)
    {
        s_Instance() = nullptr;
    }
}

// The colour's own alpha is replaced: intensity 2 with weather ambient 0.5 publishes alpha 1. A
// change to the public colour or intensity reaches the shaders at the next call.
void TerrainEnvironmentV2::UpdateValue()
{
    m_AmbientColor = Vector4(AmbientColor.r, AmbientColor.g, AmbientColor.b, AmbientIntensity * m_WeatherAmbient);
    Shader::globals().SetVector("_Terrain_EnvironmentAmbientColor", m_AmbientColor);
}

} // namespace Palomir::SceneSystem::TerrainSupport
