/*
 * Publishes world-space colour maps as shader globals, each as a texture with a scale-offset
 * vector shifted by a run-time offset. The terrain map has its own pair of globals and is set once
 * at start. The lightmap sampler and the capture component write to the same lightmap pair, so
 * whichever publishes last decides what shaders read.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainColorSampler.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainColorSampler, Behaviour)
{
    PMR_FIELD(TerrainColorTex);
    PMR_FIELD(mapSize);
    PMR_FIELD(downScale);
    PMR_FIELD(_RuntimeOffset);
    PMR_FIELD(_WorldSpaceTerrainMapST);
    PMR_FIELD(texelPerUnit);
    PMR_FIELD(m_OutputImage);
    PMR_FIELD(m_OutputImageLow);
}

PMR_REFLECT(TerrainLightMapColorSampler::MeshColliderInfo)
{
    PMR_FIELD(collider);
    PMR_FIELD(convex);
    PMR_FIELD(layer);
}

PMR_REFLECT(TerrainLightMapColorSampler, Behaviour)
{
    PMR_FIELD(TerrainColorTex);
    PMR_FIELD(mapSize);
    PMR_FIELD(downScale);
    PMR_FIELD(_RuntimeOffset);
    PMR_FIELD(_WorldSpaceLightMapST);
}

PMR_REFLECT(TerrainLightMapColorCapture, Behaviour)
{
    PMR_FIELD(m_LightmapShader);
    PMR_FIELD(TerrainColorTex);
    PMR_FIELD(mapSize);
    PMR_FIELD(downScale);
    PMR_FIELD(_RuntimeOffset);
    PMR_FIELD(_WorldSpaceTerrainMapST);
    PMR_FIELD(m_OutputImage);
    PMR_FIELD(m_OutputImageLow);
    PMR_FIELD(texelPerUnit);
}

namespace
{

constexpr std::string_view k_LightMapTex = "_WorldSpaceLightMapTex";
constexpr std::string_view k_LightMapST = "_WorldSpaceLightMapST";

// Shifts only x and y, which hold the offset, and keeps the scale in z and w: (0.25, 0.5, 2, 2)
// moved by (0.5, 0) gives (0.75, 0.5, 2, 2).
Vector4 Offset(Vector4 scaleOffset, Vector2 offset)
{
    return {scaleOffset.x + offset.x, scaleOffset.y + offset.y, scaleOffset.z, scaleOffset.w};
}

} // namespace

void TerrainColorSampler::Start()
{
    Shader::globals().SetTexture("_WorldSpaceTerrainMapTex", TerrainColorTex);
    Shader::globals().SetVector("_WorldSpaceTerrainMapST", Offset(_WorldSpaceTerrainMapST, _RuntimeOffset));
}

void TerrainLightMapColorSampler::Start()
{
    Publish();
}

void TerrainLightMapColorSampler::OnEnable()
{
    Publish();
}

void TerrainLightMapColorSampler::OnDisable()
{
    Withdraw();
}

void TerrainLightMapColorSampler::OnDestroy()
{
    Withdraw();
}

void TerrainLightMapColorSampler::Publish()
{
    Shader::globals().SetTexture(k_LightMapTex, TerrainColorTex);
    Shader::globals().SetVector(k_LightMapST, Offset(_WorldSpaceLightMapST, _RuntimeOffset));
}

// Leaves the vector as it is, since a plain white texture reads the same at any coordinate. Runs
// on disable and again on destroy, with the same result.
void TerrainLightMapColorSampler::Withdraw()
{
    Shader::globals().SetTexture(k_LightMapTex, Texture2D::whiteTexture());
}

// Unlike the sampler, this has no matching withdrawal, so the globals outlive the component. The
// vector comes from `_WorldSpaceTerrainMapST` here, although it is sent to the lightmap global.
void TerrainLightMapColorCapture::Start()
{
    Shader::globals().SetTexture(k_LightMapTex, TerrainColorTex);
    Shader::globals().SetVector(k_LightMapST, Offset(_WorldSpaceTerrainMapST, _RuntimeOffset));
}

} // namespace Palomir::SceneSystem::TerrainSupport
