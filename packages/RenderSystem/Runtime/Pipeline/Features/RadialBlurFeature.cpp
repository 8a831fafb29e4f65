/*
 * Blurs the image of game cameras by copying the camera colour aside and drawing it back through a
 * material. Create builds the material and the pass, SetupRenderPasses hands over the camera
 * colour, OnCameraSetup readies the grab texture, and Execute does the copy and the draw. Setup
 * and enqueueing test the same condition, a material and a game camera, and must keep agreeing so
 * that Execute has a colour target.
 */
#include "RenderSystem/Runtime/Pipeline/Features/RadialBlurFeature.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ShadowUtils.h"

namespace Renderfeature::VolumeStack
{

PMR_REFLECT(RadialBlurFeature, ScriptableRendererFeature)
{
    PMR_FIELD(renderPassEvent);
    PMR_FIELD(shader);
}

void RadialBlurFeature::CustomRenderPass::OnDispose()
{
    if (GrabTex)
    {
        GrabTex->Release();
        GrabTex = nullptr;
    }
}

void RadialBlurFeature::CustomRenderPass::OnCameraSetup(ScriptableRenderer& /*renderer*/, RenderingData& renderingData)
{
    RenderTextureDescriptor descriptor = renderingData.cameraData.cameraTargetDescriptor;
    // The grab texture holds plain colour only: one sample per pixel and no depth.
    descriptor.msaaSamples = 1;
    descriptor.depthBufferBits = 0;
    RenderingUtils::ReAllocateIfNeeded(GrabTex, descriptor, FilterMode::Point, TextureWrapMode::Repeat);
    renderingData.commandBuffer->SetGlobalTexture(blurTexId, GrabTex);
}

void RadialBlurFeature::CustomRenderPass::Execute(ScriptableRenderer& renderer, RenderingData& /*renderingData*/)
{
    // The settings are fetched at execution, so each run uses the values the volume stack holds
    // then.
    radialsBlur = VolumeManager::stack().GetComponent<RadialBlurVolume>();
    const Ref<CommandBuffer> cmd = CommandBufferPool::Get(k_Sampler);
    blurMat->SetFloat(blurRadiusId, radialsBlur->BlurRadius.value);
    blurMat->SetFloat(iterationId, static_cast<float>(radialsBlur->Iteration.value));
    blurMat->SetFloat(radialCenterXId, radialsBlur->RadialCenterX.value);
    blurMat->SetFloat(radialCenterYId, radialsBlur->RadialCenterY.value);
    cmd->BeginSample(std::string(k_Sampler));
    // The copy must precede the draw, which overwrites the camera colour and therefore needs its
    // source pixels kept elsewhere.
    cmd->Blit(cameraColor, GrabTex, nullptr, 0, false);
    cmd->SetRenderTarget(cameraColor);
    cmd->DrawProcedural(Matrix4x4::identity, blurMat, 0, 3);
    cmd->EndSample(std::string(k_Sampler));
    renderer.ExecuteCommandBuffer(*cmd);
    CommandBufferPool::Release(cmd);
}

void RadialBlurFeature::Create()
{
    // A material that already exists is kept when Create runs again. Without a shader none is
    // made, and the feature then enqueues nothing.
    if (shader && !m_BlurMat)
    {
        m_BlurMat = New<Material>(shader);
        m_BlurMat->setName("RadialBlur (Hidden)");
        m_BlurMat->hideFlags = HideFlags::HideAndDontSave;
    }
    m_RadialBlurPass = New<CustomRenderPass>();
    m_RadialBlurPass->Create(m_BlurMat);
    m_RadialBlurPass->renderPassEvent = renderPassEvent;
}

void RadialBlurFeature::AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    if (m_BlurMat && renderingData.cameraData.cameraType == CameraType::Game)
    {
        renderer.EnqueuePass(m_RadialBlurPass);
    }
}

void RadialBlurFeature::SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData)
{
    if (m_BlurMat && renderingData.cameraData.cameraType == CameraType::Game)
    {
        m_RadialBlurPass->SetUp(renderer.cameraColorTarget());
    }
}

void RadialBlurFeature::Dispose()
{
    if (m_BlurMat)
    {
        DestroyImmediate(m_BlurMat);
        // A null material keeps the pass from being enqueued until Create makes another.
        m_BlurMat = nullptr;
    }
    if (m_RadialBlurPass)
    {
        m_RadialBlurPass->OnDispose();
    }
}

} // namespace Renderfeature::VolumeStack
