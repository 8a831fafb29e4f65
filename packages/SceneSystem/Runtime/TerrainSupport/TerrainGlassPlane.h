#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// How glass planes reflect.
enum class PlaneReflectionMode
{
    Off = 0,
    Texture = 1, ///< A reflection camera renders into the plane's texture.
    Screen = 2,  ///< The planes sample the screen.
};

/// A glass surface of a map that reflects by the shared mode, which the quality level sets when it is applied. Late
/// in every frame it mirrors the current camera in its plane onto the reflection camera given in the scene, with an
/// oblique near plane at the glass, and lets the engine render that camera into its texture, which its materials
/// sample as "_ReflectionTex". It keeps that texture for its lifetime. Its materials' keywords change only when the
/// shared mode does, so a mode of Screen at start (the initial value of both) leaves them as authored.
class TerrainGlassPlane : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The mode that all glass planes follow.
    static inline PlaneReflectionMode globalReflectionMode = PlaneReflectionMode::Screen;

    const Ref<RenderTexture>& reflectionRenderTexture() const { return m_ReflectionTexture; }
    /// The mode its materials show.
    PlaneReflectionMode localMode() const { return m_LocalMode; }

    /// Mirrors `camera` in the plane through `position` along `normal` onto `reflectionCamera`: its view is the
    /// camera's reflected in the plane moved `clipPlaneOffset` back, its projection the camera's made oblique at the
    /// plane moved `clipPlaneOffset` forward, its object at the mirrored position with the pitch turned around, its far
    /// plane `m_FarClipPlane`. It renders at once when `force`, and is otherwise only enabled, for the frame's render.
    void UpdateReflectionCamera(Camera& camera, Camera& reflectionCamera, Vector3 position, Vector3 normal,
                                bool force) const;
    /// The plane through `position` along `normal`, moved `clipPlaneOffset` forward, in the camera's view space.
    Vector4 CameraSpacePlane(const Camera& camera, Vector3 position, Vector3 normal, float sideSign) const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    static constexpr int k_DepthBits = 16;

    void CreateReflectionTexture();
    /// Follows the shared mode, switching the materials' keywords when it changed.
    void SwitchMode();
    void ForEachMaterial(const auto& visit) const;

    Ref<Camera> m_CurrentCamera;    ///< The camera mirrored; the main camera when the scene gives none.
    Ref<Camera> m_ReflectionCamera; ///< Set in the scene; without it nothing is placed.
    float m_FarClipPlane = 200.0f;
    float clipPlaneOffset = 0.07f;
    std::vector<Ref<Renderer>> m_GlassPlanes; ///< Renderers whose shared materials are driven.
    /// The texture is the screen's size divided by this, so the default 0.5 makes it twice the screen's size.
    float reflectiveTextureScaleSize = 0.5f;

    Ref<RenderTexture> m_ReflectionTexture;
    PlaneReflectionMode m_LocalMode = PlaneReflectionMode::Screen;
};

} // namespace Palomir::SceneSystem::TerrainSupport
