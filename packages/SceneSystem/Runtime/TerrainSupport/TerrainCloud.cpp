/*
 * Feeds cloud and snow settings to the terrain shaders through global keywords and properties.
 * Both components publish on waking and on enabling, and drop their keyword on disabling and on
 * destruction. The keywords are shared by the whole program and not counted, so one instance that
 * goes away switches the effect off for others of its kind.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainCloud.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainCloud, Behaviour)
{
    PMR_FIELD(m_CloudTex);
    PMR_FIELD(m_CloudParam);
    PMR_FIELD(m_CloudWeight);
}

PMR_REFLECT(TerrainSnow, Behaviour)
{
    PMR_FIELD(m_SnowTexture);
    PMR_FIELD(m_SnowGlobalIntensity);
}

namespace
{

constexpr std::string_view k_CloudKeyword = "TERRAIN_CLOUD";
constexpr std::string_view k_SnowKeyword = "TERRAIN_OVERLAYER_SNOW";

} // namespace

void TerrainCloud::Awake()
{
    Publish();
}

void TerrainCloud::OnEnable()
{
    Publish();
}

void TerrainCloud::OnDisable()
{
    Shader::DisableKeyword(k_CloudKeyword);
}

void TerrainCloud::OnDestroy()
{
    Shader::DisableKeyword(k_CloudKeyword);
}

// Fields are sent only from here, so a value changed while enabled shows after the next enabling.
// The cloud texture and values stay set when the keyword is dropped.
void TerrainCloud::Publish()
{
    Shader::EnableKeyword(k_CloudKeyword);
    Shader::globals().SetVector("_Terrain_CloudParam", m_CloudParam);
    Shader::globals().SetFloat("_Terrain_CloudWeight", m_CloudWeight);
    Shader::globals().SetTexture("_Terrain_CloudTex", m_CloudTex);
}

void TerrainSnow::Awake()
{
    Publish();
}

void TerrainSnow::OnEnable()
{
    Publish();
}

void TerrainSnow::OnDisable()
{
    Withdraw();
}

void TerrainSnow::OnDestroy()
{
    Withdraw();
}

void TerrainSnow::Publish()
{
    Shader::EnableKeyword(k_SnowKeyword);
    Shader::globals().SetTexture("_SnowTexture", m_SnowTexture);
    Shader::globals().SetFloat("_SnowGlobalIntensity", m_SnowGlobalIntensity);
}

// Besides dropping the keyword, this clears the global texture so that the shader globals no
// longer refer to it; the intensity stays as it was.
void TerrainSnow::Withdraw()
{
    Shader::globals().SetTexture("_SnowTexture", nullptr);
    Shader::DisableKeyword(k_SnowKeyword);
}

} // namespace Palomir::SceneSystem::TerrainSupport
