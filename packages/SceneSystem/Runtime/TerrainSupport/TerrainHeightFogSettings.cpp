/*
 * Two behaviours push height fog values into global shader state, each through a single Refresh
 * shared by its setters and its enable callback. The first toggles a shader keyword and clears it
 * when disabled or destroyed; the second writes an integer of the same name and its own pair of
 * height properties. Since the state is global, the last instance to refresh decides what shaders
 * see. Writing the public fields directly has no effect until the next Refresh.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainHeightFogSettings.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainHeightFogSettings, Behaviour)
{
    PMR_FIELD(fogLow);
    PMR_FIELD(fogHeight);
    PMR_FIELD(heightFog);
    PMR_PROPERTY(enableHeightFog, setEnableHeightFog);
    PMR_PROPERTY(fogLowVal, setFogLowVal);
    PMR_PROPERTY(fogHeightVal, setFogHeightVal);
}

namespace
{

constexpr std::string_view k_HeightFogKeyword = "_HEIGHT_FOG";

} // namespace

void TerrainHeightFogSettings::setEnableHeightFog(bool value)
{
    heightFog = value;
    Refresh();
}

void TerrainHeightFogSettings::setFogLowVal(float value)
{
    fogLow = value;
    // While heightFog is false the new value is only stored, because Refresh returns before the
    // height writes; setEnableHeightFog(true) sends it later.
    Refresh();
}

void TerrainHeightFogSettings::setFogHeightVal(float value)
{
    fogHeight = value;
    Refresh();
}

void TerrainHeightFogSettings::Start()
{
    Refresh();
}

void TerrainHeightFogSettings::OnEnable()
{
    Refresh();
}

void TerrainHeightFogSettings::OnDisable()
{
    // The heightFog field keeps its value, so enabling the behaviour again brings the fog back
    // through OnEnable.
    Shader::DisableKeyword(k_HeightFogKeyword);
}

void TerrainHeightFogSettings::OnDestroy()
{
    Shader::DisableKeyword(k_HeightFogKeyword);
}

void TerrainHeightFogSettings::Refresh()
{
    if (!heightFog)
    {
        Shader::DisableKeyword(k_HeightFogKeyword);
        return;
    }
    Shader::EnableKeyword(k_HeightFogKeyword);
    Shader::globals().SetFloat("_HeightFogLow", fogLow);
    Shader::globals().SetFloat("_HeightFogHeight", fogHeight);
}

} // namespace Palomir::SceneSystem::TerrainSupport

namespace BRASK::RP
{

PMR_REFLECT(FogAdditionalData, Behaviour)
{
    PMR_FIELD(fogHeight);
    PMR_FIELD(fogLow);
    PMR_FIELD(heightFog);
    PMR_PROPERTY(enableHeightFog, setEnableHeightFog);
    PMR_PROPERTY(fogLowVal, setFogLowVal);
    PMR_PROPERTY(fogHeightVal, setFogHeightVal);
}

void FogAdditionalData::setEnableHeightFog(bool value)
{
    heightFog = value;
    Refresh();
}

void FogAdditionalData::setFogLowVal(float value)
{
    fogLow = value;
    Refresh();
}

void FogAdditionalData::setFogHeightVal(float value)
{
    fogHeight = value;
    Refresh();
}

void FogAdditionalData::OnEnable()
{
    Refresh();
}

void FogAdditionalData::Refresh()
{
    if (!heightFog)
    {
        Shader::globals().SetInt("_HEIGHT_FOG", 0);
        return;
    }
    Shader::globals().SetInt("_HEIGHT_FOG", 1);
    Shader::globals().SetFloat("_FogLow", fogLow);
    Shader::globals().SetFloat("_FogHeight", fogHeight);
}

} // namespace BRASK::RP
