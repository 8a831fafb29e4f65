#pragma once

#include "Engine/Canvas/RawImage.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEnvironmentV2.h"

namespace Terrain::Weather
{

using namespace Engine;
using Palomir::SceneSystem::TerrainSupport::TerrainEnvironmentV2;

class RainDropRTTemplate;

/// Rain over a map, under the map's weather object. While its intensity is above zero it redraws a ripple texture about
/// 30 times a second from a source map through a ripple material with four phase-shifted times, publishes the ripples
/// and the intensity to the shaders, drives the environment's weather ambient from a curve and keeps its rain
/// particles in front of the map camera. Enabled, it turns the screen drops on.
class TerrainRainV2 : public Behaviour
{
    PMR_DESCRIBED;

public:
    int rippleLevel() const { return m_RippleLevel; }
    /// Stores the level; once the ripples exist, switches the material to the keyword "RIPPLE_L<level>" for a level of
    /// 1 to 4, or to none.
    void setRippleLevel(int level);
    float rippleHeight() const { return m_RippleHeight; }
    /// Stores the height; once the ripples exist, also sets it on the material.
    void setRippleHeight(float height);

    /// Reads the render texture back into an image, and writes it as "<index>.png" into the folder of that name below
    /// the writable directory, making the folder. Returns the image.
    static Ref<Texture2D> SaveRenderTexToPng(const Ref<RenderTexture>& texture, std::string_view folderName, int index);

    const Ref<RenderTexture>& rippleTexture() const { return m_RaindropGenerated; }
    const Ref<Material>& runtimeMaterial() const { return m_RaindropMatRuntime; }

    Ref<Material> m_RaindropMat;
    Ref<Texture> m_RaindropMap;
    Ref<Texture> m_ReflectionTex;
    int RainTextureSize = 256;
    float m_TimeMultiply = 1.5f;
    float m_Rain = 1.0f;
    int index = 0;
    bool SaveTexture = false;
    float m_UpdateInterval = 1.0f / 30.0f;
    float m_UpdatePass = 0.0f;
    Ref<RawImage> m_RawImage;
    int m_Depth = 0;
    Ref<TerrainEnvironmentV2> m_TerrainEnvironmentV2;
    AnimationCurve m_RainAmbientCurve;
    Ref<SceneObject> m_RainDropParticleSystemTemplate;
    float m_RainDropParticleSystemDistance = 10.0f;
    Ref<Transform> m_RainDropParticleSystemTransform;
    Ref<RainDropRTTemplate> m_ActiveRainDrop;
    int Count = 24;
    Vector4 tMul{1.0f, 0.85f, 0.93f, 1.13f};
    Vector4 tAdd{0.0f, 0.2f, 0.45f, 0.7f};

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    void CreateResources();
    void SwitchScreenDrops(bool on);

    Ref<Material> m_RaindropMatRuntime;
    Ref<RenderTexture> m_RaindropGenerated;
    float m_RippleHeight = 1.0f;
    int m_RippleLevel = 1;
    int m_RainTimePropID = 0;
    int m_RainPropID = 0;
};

} // namespace Terrain::Weather
