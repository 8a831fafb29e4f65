#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
{

/// Renders its camera once in every frame with the engine's plain depth shader into a texture of a fraction of the
/// screen's size, published as "_CameraDepthTexture". The camera's culling mask, target, clear flags and depth-texture
/// mode are put back after each render, however it ends. Outside play it renders the main camera instead.
class DepthCameraDrawRenderer : public Behaviour
{
    PMR_DESCRIBED;

public:
    const Ref<RenderTexture>& renderTexture() const { return m_RenderTexture; }

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr int k_DepthBits = 32;

    Ref<Shader> m_DepthRenderingShader;
    int m_CullingMask = Layers::k_Everything;
    Ref<RenderTexture> m_RenderTexture;
    /// The texture is the screen's size divided by this. It must be positive: otherwise the component reports it and
    /// switches itself off.
    int m_DepthScale = 4;
    Ref<Camera> m_Camera;
};

} // namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
