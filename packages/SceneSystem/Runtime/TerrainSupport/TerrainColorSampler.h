#pragma once

#include "Engine/Maths/Vector2.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Publishes the baked world-space colour map of the terrain. The sizes, scales and output images serve the capture
/// tool that bakes `TerrainColorTex`; at run time only the texture, the offset and the scale-offset vector count.
class TerrainColorSampler : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<Texture> TerrainColorTex;
    int mapSize = 512;
    int downScale = 1;
    Vector2 _RuntimeOffset{0.0f, 0.0f};
    Vector4 _WorldSpaceTerrainMapST{0.0f, 0.0f, 1.0f, 1.0f};
    float texelPerUnit = 1.0f;
    Ref<Texture2D> m_OutputImage;
    Ref<Texture2D> m_OutputImageLow;

protected:
    void Start() override;
};

/// Publishes the baked world-space colour map of the lightmaps while enabled; disabled, the map is plain white so that
/// shaders read a neutral value.
class TerrainLightMapColorSampler : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// A collider as the capture tool found it, to put back afterwards.
    struct MeshColliderInfo
    {
        PMR_DESCRIBED;

    public:
        Ref<MeshCollider> collider;
        bool convex = false;
        int layer = 0;
    };

    Ref<Texture> TerrainColorTex;
    int mapSize = 512;
    int downScale = 1;
    Vector2 _RuntimeOffset{0.0f, 0.0f};
    Vector4 _WorldSpaceLightMapST{0.0f, 0.0f, 1.0f, 1.0f};

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Publish();
    static void Withdraw();
};

/// The capture tool's own copy of the lightmap colour map; publishes the lightmap globals when it starts.
class TerrainLightMapColorCapture : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<Shader> m_LightmapShader;
    Ref<Texture> TerrainColorTex;
    int mapSize = 512;
    int downScale = 1;
    Vector2 _RuntimeOffset{0.0f, 0.0f};
    Vector4 _WorldSpaceTerrainMapST{0.0f, 0.0f, 1.0f, 1.0f};
    Ref<Texture2D> m_OutputImage;
    Ref<Texture2D> m_OutputImageLow;
    float texelPerUnit = 1.0f;

protected:
    void Start() override;
};

} // namespace Palomir::SceneSystem::TerrainSupport
