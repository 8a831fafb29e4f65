#pragma once

#include "Engine/Rendering/RenderPasses.h"

#include <map>
#include <string>

namespace BRASK::RP
{

using namespace Engine;

/// What a camera's turn clears.
enum class ClearFlag
{
    None = 0,
    Color = 1,
    Depth = 2,
    Stencil = 4,
    DepthStencil = 6,
    All = 7,
};

/// Renders a depth-only prepass into a depth texture while at least one request stands in its registry, which
/// `DepthOnlyFeatureRequestBehaviour`s fill while their renderers are visible. The texture is global to shaders under
/// its name (or under the camera depth target's, when it has none).
class DepthOnlyFeature : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    struct DepthOnlyFeatureRequest
    {
        int guid = 0;
    };

    /// The prepass, which clears as its feature says and publishes its attachment.
    class DepthPass : public DepthOnlyPass
    {
    public:
        DepthPass(RenderPassEvent event, RenderQueueRange queues, int layerMask, unsigned renderingLayerMask,
                  const Ref<DepthOnlyFeature>& feature);

        void OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData) override;

        Weak<DepthOnlyFeature> feature;
    };

    static constexpr RenderTextureFormat k_DepthStencilFormat =
        RenderTextureFormat::Depth; ///< 24-bit depth, 8 stencil.
    static constexpr int k_DepthBufferBits = 24;

    /// Registers a request and gives its id; the first is 1, and none is used twice.
    static int AddRequest();
    /// An id that is not registered does nothing.
    static void RemoveRequest(int guid);
    static bool AnyRequestVisible();
    static const std::map<int, DepthOnlyFeatureRequest>& s_DepthOnlyFeatureRequest();
    static int s_GUID() { return s_LastGuid; }

    void Create() override;
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;
    void SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) override;
    void Dispose() override;
    /// What the editor does once the asset's settings are edited: the prepass is made again from them.
    void OnValidate();

    std::string textureName; ///< Empty: the camera's own depth target.
    RenderPassEvent evt = RenderPassEvent::BeforeRenderingOpaques;
    int lower = 0;
    int upper = 2500;
    int layerMask = Layers::k_Everything;
    ClearFlag clear = ClearFlag::None;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    unsigned m_RenderingLayerMask = ~0u;

    const Ref<RenderTexture>& destination() const { return m_Destination; }
    const Ref<DepthPass>& depthPass() const { return m_DepthPass; }

private:
    void ResetPass();

    static inline int s_LastGuid = 0;

    Ref<RenderTexture> m_Destination;
    Ref<DepthPass> m_DepthPass;
};

} // namespace BRASK::RP
