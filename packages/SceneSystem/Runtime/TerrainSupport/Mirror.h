#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// A flat (or camera-facing) mirror. When its renderer is about to be drawn it renders, once, a reflection camera of
/// its own that sees its target camera's view mirrored in its plane into a texture from the render-texture pool, and
/// binds that texture to the renderer's materials that have "_ReflectionTex". It keeps one camera and one texture
/// until it is disabled, and gives the texture back to the pool when disabled or destroyed; a texture given back is
/// forgotten, so it goes back only once. One mirror renders at a time: a mirror seen in another's reflection is not
/// reflected again.
class Mirror : public Behaviour, public IRendererReceiver
{
    PMR_DESCRIBED;

public:
    /// True while a mirror renders its reflection.
    static bool insideRendering() { return s_InsideRendering; }

    const Ref<RenderTexture>& reflectionTexture() const { return m_ReflectionTexture; }
    const Ref<Camera>& reflectionCamera() const { return m_ReflectionCameras; }
    /// The camera that last rendered a reflection.
    const Ref<Camera>& currentReflectionCamera() const { return m_CurrentReflectionCamera; }

    void OnBeforeObjectRender() override;

    /// Makes `destination` clear like `source` (clearing only depth, or nothing, becomes clearing to a solid colour),
    /// with its background, sky box and lens.
    static void CopyCameraModes(const Camera& source, Camera& destination);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr int k_DepthBits = 16;

    void CreateMirrorObjects();
    void RenderReflection();
    /// Back to the pool, and forgotten.
    void ReleaseTexture();

    bool m_DisablePixelLights = true; ///< Renders the reflection without per-pixel lights.
    int m_TextureSize = 256;          ///< The texture's side, in pixels.
    float m_ClipPlaneOffset = 0.07f;  ///< How far in front of the surface the reflection is cut off.
    bool m_IsFlatMirror = true;       ///< Its plane faces its up axis; otherwise it faces the target camera.
    int m_RendererLayer = 4;          ///< The layer its renderer moves to, which its reflection leaves out.
    int m_ReflectLayers = Layers::k_Everything;
    Ref<Camera> m_ReflectionCameras; ///< Its one reflection camera.
    Ref<RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    static inline bool s_InsideRendering = false;
    Ref<Camera> m_TargetCamera; ///< The camera reflected, set in the scene; without it nothing renders.
    bool m_DestoryResourcesWhenDisabled = true;
    Ref<Renderer> m_Renderer; ///< Its own object's renderer unless the scene gives another.
    Ref<Camera> m_CurrentReflectionCamera;
};

} // namespace Palomir
