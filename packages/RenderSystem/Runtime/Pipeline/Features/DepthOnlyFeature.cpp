/*
 * Renders a depth-only prepass and publishes its depth texture to shaders, for as long as the
 * shared request registry holds an entry. Create and OnValidate build the pass from the settings,
 * SetupRenderPasses gives it an attachment, AddRenderPasses decides per camera whether to enqueue
 * it, and its OnCameraSetup clears and binds. The registry and the id counter are static, so one
 * request serves every instance of the feature. Create has to run before the other pipeline calls,
 * since they use the pass without testing it.
 */
#include "RenderSystem/Runtime/Pipeline/Features/DepthOnlyFeature.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace BRASK::RP
{

PMR_REFLECT_ENUM(ClearFlag, None, Color, Depth, Stencil, DepthStencil, All);

PMR_REFLECT(DepthOnlyFeature, ScriptableRendererFeature)
{
    PMR_FIELD(textureName);
    PMR_FIELD(evt);
    PMR_FIELD(lower);
    PMR_FIELD(upper);
    PMR_FIELD(layerMask);
    PMR_FIELD(clear);
    PMR_FIELD(clearColor);
    PMR_FIELD(m_RenderingLayerMask);
}

namespace
{

constexpr std::string_view k_CameraDepthName = "_CameraDepthAttachment";

std::map<int, DepthOnlyFeature::DepthOnlyFeatureRequest>& Requests()
{
    return Immortal<std::map<int, DepthOnlyFeature::DepthOnlyFeatureRequest>, DepthOnlyFeature>();
}

// True when the two values share a bit: DepthStencil (6) holds Depth because 6 & 2 = 2, but not
// Color because 6 & 1 = 0.
bool Has(ClearFlag flags, ClearFlag flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

} // namespace

DepthOnlyFeature::DepthPass::DepthPass(RenderPassEvent event, RenderQueueRange queues, int layerMask,
                                       unsigned renderingLayerMask, const Ref<DepthOnlyFeature>& feature)
    : DepthOnlyPass(event, queues, layerMask, renderingLayerMask), feature(feature)
{
}

void DepthOnlyFeature::DepthPass::OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    DepthOnlyPass::OnCameraSetup(renderer, renderingData);
    CommandBuffer& cmd = *renderingData.commandBuffer;
    // The feature owns the pass, so the pass refers back weakly to avoid a cycle. Once the feature
    // is gone the clear is skipped, while the texture is still published below.
    if (const Ref<DepthOnlyFeature> owner = feature.Lock(); owner && owner->clear != ClearFlag::None)
    {
        cmd.ClearRenderTarget(Has(owner->clear, ClearFlag::Depth), Has(owner->clear, ClearFlag::Color),
                              owner->clearColor);
    }
    const Ref<RenderTexture>& attachment = depthAttachment();
    const std::string_view name = attachment ? std::string_view(attachment->name()) : k_CameraDepthName;
    cmd.SetGlobalTexture(Shader::PropertyToID(name), attachment);
}

int DepthOnlyFeature::AddRequest()
{
    ++s_LastGuid;
    Requests()[s_LastGuid] = {s_LastGuid};
    return s_LastGuid;
}

void DepthOnlyFeature::RemoveRequest(int guid)
{
    Requests().erase(guid);
}

bool DepthOnlyFeature::AnyRequestVisible()
{
    return !Requests().empty();
}

const std::map<int, DepthOnlyFeature::DepthOnlyFeatureRequest>& DepthOnlyFeature::s_DepthOnlyFeatureRequest()
{
    return Requests();
}

void DepthOnlyFeature::Create()
{
    ResetPass();
}

void DepthOnlyFeature::OnValidate()
{
    ResetPass();
}

void DepthOnlyFeature::ResetPass()
{
    // These settings reach the pass only through its constructor, so an edit needs a new pass. The
    // clear settings are read from the feature at each camera setup instead.
    m_DepthPass = New<DepthPass>(evt, RenderQueueRange{lower, upper}, layerMask, m_RenderingLayerMask,
                                 Ref<DepthOnlyFeature>(this));
}

void DepthOnlyFeature::AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    if (renderingData.cameraData.cameraType != CameraType::Preview && AnyRequestVisible())
    {
        renderer.EnqueuePass(m_DepthPass);
    }
}

void DepthOnlyFeature::SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData)
{
    RenderTextureDescriptor descriptor = renderingData.cameraData.cameraTargetDescriptor;
    if (textureName.empty())
    {
        // The camera's own target is used as it stands, and m_Destination is left untouched.
        m_DepthPass->Setup(descriptor, renderer.cameraDepthTarget());
        return;
    }
    descriptor.colorFormat = k_DepthStencilFormat;
    descriptor.depthBufferBits = k_DepthBufferBits;
    descriptor.msaaSamples = 1;
    RenderingUtils::ReAllocateIfNeeded(m_Destination, descriptor, FilterMode::Point, TextureWrapMode::Clamp,
                                       textureName);
    m_DepthPass->Setup(descriptor, m_Destination);
}

void DepthOnlyFeature::Dispose()
{
    if (m_Destination)
    {
        DestroyImmediate(m_Destination);
        // Nulling the reference makes a second Dispose harmless and lets a later setup allocate
        // afresh.
        m_Destination = nullptr;
    }
}

} // namespace BRASK::RP
