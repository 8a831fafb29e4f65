#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::EffectSystem
{

/// Renders a planar reflection of the scene for a water or mirror surface: a hidden reflection camera, one below the
/// main camera in drawing order, sees the main camera's view mirrored about the surface's plane, clipped at the
/// surface by an oblique near plane. The surface's material receives the reflection texture, the matrix that samples
/// it and a transparency. One reflection texture serves every mirror; disabling any of them destroys it, and the
/// others make it again.
class MirrorReflection : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The remembered mirror, or the first one in the scene.
    static Ref<MirrorReflection> instance();
    /// The texture that all mirrors share; empty until one has drawn.
    static const Ref<RenderTexture>& reflectionTexture();

    const Ref<Camera>& reflectionCamera() const { return m_ReflectionCamera; }

    Ref<Material> oceanMaterial; ///< Defaults to the surface renderer's shared material.
    Ref<Camera> cam;             ///< Defaults to the main camera.
    bool enableMirrorReflection = true;
    float alpha = 1.0f; ///< Surface transparency, kept in [0, 1].

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The layer that reflections never draw.
    static constexpr int k_ExcludedLayer = 4;

    void CreateMirrorObjects();
    void CopyCameraSettings() const;
    void UpdateReflectionCamera();

    int m_TextureSize = 128;
    float m_ClipPlaneOffset = 0.1f;
    int m_ReflectLayers = Layers::k_Everything;
    Ref<Camera> m_ReflectionCamera;
};

/// Sits on a mirror's reflection camera and turns the culling order around while it draws, since the mirrored view
/// reverses every triangle's winding. After drawing, its camera targets the shared reflection texture.
class ReflectionCameraControl : public Behaviour, public ICameraReceiver
{
    PMR_DESCRIBED;

public:
    void OnCameraBeforeRender() override;
    void OnCameraAfterRender() override;

protected:
    void OnDestroy() override;
};

} // namespace Palomir::EffectSystem
