#pragma once

#include "Engine/Rendering/ShadowUtils.h"

#include <array>

namespace Engine
{

/// The pipeline's own main-light shadow: the renderer enqueues it for a camera whose shadow data asks for it, after
/// the features' pass collection (so a feature may turn it off). Its cascades are fitted by `ShadowUtils`; it records
/// the casters' draws and publishes the receiver constants.
class MainLightShadowCasterPass : public ScriptableRenderPass
{
public:
    static constexpr int k_MaxCascades = 4;

    explicit MainLightShadowCasterPass(RenderPassEvent event);

    /// False when there is no main light with shadows, no caster in view, or no fit.
    bool Setup(const RenderingData& renderingData);
    void Configure(ScriptableRenderer& renderer, const RenderTextureDescriptor& cameraTextureDescriptor) override;
    void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    const Ref<RenderTexture>& shadowmap() const { return m_Shadowmap; }

private:
    Ref<RenderTexture> m_Shadowmap;
    std::array<ShadowSliceData, k_MaxCascades> m_Slices;
    std::array<Matrix4x4, k_MaxCascades + 1> m_Matrices;
    int m_CascadeCount = 0;
};

/// The shaders that ship with the pipeline, which copy and blit passes draw with. Each is made once and lives on.
class PipelineShaders
{
public:
    static Ref<Shader> blit();      ///< "Hidden/Pipeline/Blit"
    static Ref<Shader> sampling();  ///< "Hidden/Pipeline/Sampling"
    static Ref<Shader> copyDepth(); ///< "Hidden/Pipeline/CopyDepth"
};

/// Which render queues a draw takes, both ends included.
struct RenderQueueRange
{
    int lowerBound = 0;
    int upperBound = 5000;

    static constexpr RenderQueueRange all() { return {0, 5000}; }
    static constexpr RenderQueueRange opaque() { return {0, 2500}; }
    static constexpr RenderQueueRange transparent() { return {2501, 5000}; }
};

/// Draws the depth of the renderers in its queues and layers into a depth attachment; only recorded.
class DepthOnlyPass : public ScriptableRenderPass
{
public:
    DepthOnlyPass(RenderPassEvent event, RenderQueueRange queues, int layerMask, unsigned renderingLayerMask = ~0u);

    /// The attachment's descriptor, and the attachment; empty is the camera's depth target.
    void Setup(const RenderTextureDescriptor& descriptor, Ref<RenderTexture> depthAttachment);
    void OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData) override;
    void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    const Ref<RenderTexture>& depthAttachment() const { return m_DepthAttachment; }
    const RenderTextureDescriptor& descriptor() const { return m_Descriptor; }

    RenderQueueRange renderQueueRange;
    int layerMask = -1;
    unsigned renderingLayerMask = ~0u;

private:
    RenderTextureDescriptor m_Descriptor;
    Ref<RenderTexture> m_DepthAttachment;
};

} // namespace Engine
