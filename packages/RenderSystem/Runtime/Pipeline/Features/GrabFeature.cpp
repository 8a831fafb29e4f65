/*
 * Copies a camera's colour or depth into one named texture that shaders can read, when a setter
 * has asked for that name. Requested makes the choice, and both SetupRenderPasses and
 * AddRenderPasses call it, so that the pass which is set up is also the one enqueued. The two
 * passes share m_Destination, whose name becomes the global shader property. OnEnable has to fill
 * the shared default materials before Create reads them, and Create has to make the passes before
 * either pipeline call uses them.
 */
#include "RenderSystem/Runtime/Pipeline/Features/GrabFeature.h"

#include "RenderSystem/Runtime/Pipeline/Assist/GrabPassSetter.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"

namespace BRASK::RP
{

PMR_REFLECT_ENUM(ScriptableRenderPassInput, None, Depth, Normal, Color, Motion);

PMR_REFLECT(GrabFeature, ScriptableRendererFeature)
{
    PMR_FIELD(textureName);
    PMR_FIELD(evt);
    PMR_FIELD(copy);
    PMR_FIELD(sample);
    PMR_FIELD(type);
    PMR_FIELD(m_downsamplingMethod);
}

namespace
{

constexpr int k_AndroidDepthBits = 24;
constexpr int k_OtherDepthBits = 32;

// One set serves all grab features, and each OnEnable replaces its three materials.
struct DefaultMaterials
{
    Ref<Material> copy;
    Ref<Material> sample;
    Ref<Material> depth;
};

DefaultMaterials& Defaults()
{
    return Immortal<DefaultMaterials, GrabFeature>();
}

// Gives the number by which each side is divided, not the area: a 1920x1080 camera with a 4x
// method gets a 480x270 copy. None falls out of the switch and gives 1.
int Divisor(Downsampling method)
{
    switch (method)
    {
    case Downsampling::_4xBox:
    case Downsampling::_4xBilinear:
        return 4;
    case Downsampling::_2xBilinear:
        return 2;
    case Downsampling::None:
        break;
    }
    return 1;
}

} // namespace

void GrabFeature::ColorGrabPass::Execute(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    CopyColorPass::Execute(renderer, renderingData);
    if (m_Destination)
    {
        // The texture is bound after the base class has done its copy, whereas the depth pass
        // binds its texture at camera setup.
        renderingData.commandBuffer->SetGlobalTexture(Shader::PropertyToID(m_Destination->name()), m_Destination);
    }
}

void GrabFeature::DepthGrabPass::OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    CopyDepthPass::OnCameraSetup(renderer, renderingData);
    if (m_Destination)
    {
        renderingData.commandBuffer->SetGlobalTexture(Shader::PropertyToID(m_Destination->name()), m_Destination);
    }
}

const Ref<Material>& GrabFeature::defCopy()
{
    return Defaults().copy;
}

const Ref<Material>& GrabFeature::defSample()
{
    return Defaults().sample;
}

const Ref<Material>& GrabFeature::defDepth()
{
    return Defaults().depth;
}

void GrabFeature::OnEnable()
{
    DefaultMaterials& defaults = Defaults();
    defaults.copy = New<Material>(PipelineShaders::blit());
    defaults.sample = New<Material>(PipelineShaders::sampling());
    defaults.depth = New<Material>(PipelineShaders::copyDepth());
}

void GrabFeature::Create()
{
    // One override, `copy`, replaces the material of both passes, yet their defaults differ, so a
    // material set there has to suit the kind of copy that `type` allows.
    m_ColorPass = New<ColorGrabPass>(evt, sample ? sample : defSample(), copy ? copy : defCopy());
    m_DepthPass = New<DepthGrabPass>(evt, copy ? copy : defDepth(), true, false, false);
}

ScriptableRenderPassInput GrabFeature::Requested(const RenderingData& renderingData) const
{
    if (textureName.empty() || renderingData.cameraData.cameraType == CameraType::Preview)
    {
        return ScriptableRenderPassInput::None;
    }
    const int* flags = GrabPassSetter::featureFlags().Find(textureName);
    if (flags == nullptr)
    {
        return ScriptableRenderPassInput::None;
    }
    // Only bits that both this feature and the setters name survive. With type 4 and flags 5 the
    // result is 4, a colour copy; with type 5 and flags 5 it is 5, which equals neither single
    // flag and so gives None.
    const int asked = type & *flags;
    if (asked == static_cast<int>(ScriptableRenderPassInput::Color) ||
        asked == static_cast<int>(ScriptableRenderPassInput::Depth))
    {
        return static_cast<ScriptableRenderPassInput>(asked);
    }
    return ScriptableRenderPassInput::None;
}

void GrabFeature::SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData)
{
    const ScriptableRenderPassInput asked = Requested(renderingData);
    RenderTextureDescriptor descriptor = renderingData.cameraData.cameraTargetDescriptor;
    if (asked == ScriptableRenderPassInput::Color)
    {
        // The descriptor is a local copy, so these changes leave the camera's own untouched. A
        // colour copy needs no depth buffer.
        descriptor.depthBufferBits = 0;
        descriptor.width /= Divisor(m_downsamplingMethod);
        descriptor.height /= Divisor(m_downsamplingMethod);
        RenderingUtils::ReAllocateIfNeeded(m_Destination, descriptor, FilterMode::Bilinear, TextureWrapMode::Clamp,
                                           textureName);
        m_ColorPass->Setup(renderer.cameraColorTarget(), m_Destination, m_downsamplingMethod);
        m_ColorPass->ConfigureDepthStoreAction(RenderBufferStoreAction::DontCare);
    }
    else if (asked == ScriptableRenderPassInput::Depth)
    {
        // The depth copy is single-sampled and keeps the camera's full size, since
        // m_downsamplingMethod applies to colour only. Point filtering avoids blending
        // neighbouring depths.
        descriptor.msaaSamples = 1;
        descriptor.depthBufferBits =
            Application::platform() == RuntimePlatform::Android ? k_AndroidDepthBits : k_OtherDepthBits;
        descriptor.colorFormat = RenderTextureFormat::Depth;
        RenderingUtils::ReAllocateIfNeeded(m_Destination, descriptor, FilterMode::Point, TextureWrapMode::Clamp,
                                           textureName);
        m_DepthPass->Setup(renderer.cameraDepthTarget(), m_Destination);
        m_DepthPass->ConfigureDepthStoreAction(RenderBufferStoreAction::DontCare);
    }
}

void GrabFeature::AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    const ScriptableRenderPassInput asked = Requested(renderingData);
    if (asked == ScriptableRenderPassInput::Color)
    {
        // The event is assigned again for each camera, so a change to evt takes effect without
        // another Create.
        m_ColorPass->renderPassEvent = evt;
        renderer.EnqueuePass(m_ColorPass);
    }
    else if (asked == ScriptableRenderPassInput::Depth)
    {
        m_DepthPass->renderPassEvent = evt;
        renderer.EnqueuePass(m_DepthPass);
    }
}

void GrabFeature::Dispose()
{
    if (m_Destination)
    {
        DestroyImmediate(m_Destination);
        // With the reference cleared, a repeated Dispose does nothing and the next setup starts
        // without a texture.
        m_Destination = nullptr;
    }
}

} // namespace BRASK::RP
