/*
 * Runs a camera's turn as a queue of passes that renderer features fill, and caches one renderer
 * for each entry of the pipeline asset's data list. GetRenderer makes a renderer on first request;
 * its RenderCamera rebuilds dirty features, collects and sorts passes, then executes them through
 * one shared command buffer. Passes reach that buffer through RenderingData, and the copy and
 * skybox passes also log a name with Record. The logs and the executed passes stay readable until
 * the next turn clears them.
 */
#include "Engine/Rendering/RendererFeatures.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/RenderPasses.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(RenderPassEvent, BeforeRendering, BeforeRenderingShadows, AfterRenderingShadows,
                 BeforeRenderingPrePasses, AfterRenderingPrePasses, BeforeRenderingOpaques, AfterRenderingOpaques,
                 BeforeRenderingSkybox, AfterRenderingSkybox, BeforeRenderingTransparents, AfterRenderingTransparents,
                 BeforeRenderingPostProcessing, AfterRenderingPostProcessing, AfterRendering);

PMR_REFLECT_ENUM(RenderBufferStoreAction, Store, DontCare);
PMR_REFLECT_ENUM(Downsampling, None, _2xBilinear, _4xBox, _4xBilinear);

PMR_REFLECT(ScriptableRendererFeature, SettingsAsset)
{
    PMR_FIELD(m_Active);
}

PMR_REFLECT(ScriptableRendererData, SettingsAsset)
{
    PMR_FIELD(rendererFeatures);
}

PMR_REFLECT(UniversalRendererData, ScriptableRendererData)
{
}

PMR_REFLECT(UniversalRenderPipelineAsset, ScriptableRenderPipelineAsset)
{
    PMR_FIELD(rendererDataList);
    PMR_FIELD(defaultRendererIndex);
    PMR_FIELD(supportsMainLightShadows);
    PMR_FIELD(shadowDistance);
    PMR_FIELD(shadowCascadeCount);
    PMR_FIELD(cascade2Split);
    PMR_FIELD(cascade4Split);
    PMR_FIELD(mainLightShadowmapResolution);
    PMR_FIELD(supportsSoftShadows);
    PMR_FIELD(supportsLightLayers);
}

// Counts 3 and 4 share the three fractions of cascade4Split. With the default values, a count of 2
// gives {0.25, 1, 0}, so the first cascade ends at 12.5 of a shadow distance of 50. Other counts
// fall back to a single cascade over the whole distance.
Vector3 UniversalRenderPipelineAsset::cascadeSplitRatios() const
{
    switch (shadowCascadeCount)
    {
    case 2:
        return {cascade2Split, 1.0f, 0.0f};
    case 3:
    case 4:
        return cascade4Split;
    default:
        return {1.0f, 0.0f, 0.0f};
    }
}

Matrix4x4 CameraData::GetViewMatrix(int /*viewIndex*/) const
{
    return camera->worldToCameraMatrix();
}

void DrawSkyboxPass::Execute(ScriptableRenderer& renderer, RenderingData& /*renderingData*/)
{
    renderer.Record("DrawSkybox");
}

CopyColorPass::CopyColorPass(RenderPassEvent event, Ref<Material> samplingMaterial, Ref<Material> copyColorMaterial)
    : m_SamplingMaterial(std::move(samplingMaterial)), m_CopyColorMaterial(std::move(copyColorMaterial))
{
    renderPassEvent = event;
}

// The textures and the mode stay set across turns until the next call replaces them.
void CopyColorPass::Setup(Ref<RenderTexture> source, Ref<RenderTexture> destination, Downsampling downsampling)
{
    m_Source = std::move(source);
    m_Destination = std::move(destination);
    m_Downsampling = downsampling;
}

void CopyColorPass::Execute(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    renderer.Record("CopyColor");
    // The box filter samples four texels itself; the others copy, filtered bilinearly when they shrink.
    const bool box = m_Downsampling == Downsampling::_4xBox;
    // The last argument is true for the box filter as well; only None passes false.
    renderingData.commandBuffer->Blit(m_Source, m_Destination, box ? m_SamplingMaterial : m_CopyColorMaterial, 0,
                                      m_Downsampling != Downsampling::None);
}

CopyDepthPass::CopyDepthPass(RenderPassEvent event, Ref<Material> copyDepthMaterial, bool shouldClear, bool copyToDepth,
                             bool copyResolvedDepth)
    : shouldClear(shouldClear),
      copyToDepth(copyToDepth),
      copyResolvedDepth(copyResolvedDepth),
      m_CopyDepthMaterial(std::move(copyDepthMaterial))
{
    renderPassEvent = event;
}

void CopyDepthPass::Setup(Ref<RenderTexture> source, Ref<RenderTexture> destination)
{
    m_Source = std::move(source);
    m_Destination = std::move(destination);
}

void CopyDepthPass::Execute(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    renderer.Record("CopyDepth");
    CommandBuffer& cmd = *renderingData.commandBuffer;
    // The clear has to come before the blit, or it would wipe the copy. It acts on the bound
    // target, so the destination is bound first.
    if (shouldClear)
    {
        cmd.SetRenderTarget(m_Destination);
        cmd.ClearRenderTarget(true, true, Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    cmd.Blit(m_Source, m_Destination, m_CopyDepthMaterial, 0, false);
}

Ref<ScriptableRenderer> ScriptableRendererData::Create()
{
    // The renderer stores this reference weakly, so it does not keep its data alive.
    return New<ScriptableRenderer>(Ref<ScriptableRendererData>(this));
}

Ref<ScriptableRenderer> UniversalRenderPipelineAsset::GetRenderer(int index)
{
    // Must precede the clamp below, whose upper bound would be -1 for an empty list.
    if (rendererDataList.empty())
    {
        return nullptr;
    }
    if (index < 0 || index >= CountOf(rendererDataList))
    {
        // The default is clamped too: with two entries and a default of 5, a request for -1 yields
        // index 1.
        index = std::clamp(defaultRendererIndex, 0, CountOf(rendererDataList) - 1);
    }
    // Resized before the reference below is taken, because growing the vector may move its
    // elements.
    m_Renderers.resize(rendererDataList.size());
    Ref<ScriptableRenderer>& renderer = m_Renderers[static_cast<std::size_t>(index)];
    const Ref<ScriptableRendererData>& data = rendererDataList[static_cast<std::size_t>(index)];
    // An empty data entry leaves the slot empty, so the caller gets an empty reference and a later
    // call tries again.
    if (!renderer && data)
    {
        renderer = data->Create();
    }
    return renderer;
}

void UniversalRenderPipelineAsset::OnDestroy()
{
    // Features are disposed explicitly, since a caller may still hold a renderer after the cache
    // releases it.
    for (const Ref<ScriptableRenderer>& renderer : m_Renderers)
    {
        if (renderer)
        {
            renderer->DisposeFeatures();
        }
    }
    m_Renderers.clear();
}

ScriptableRenderer::ScriptableRenderer(const Ref<ScriptableRendererData>& data)
    : m_Data(data),
      m_CameraCommands(New<CommandBuffer>("Camera")),
      m_MainLightShadowPass(New<MainLightShadowCasterPass>(RenderPassEvent::BeforeRenderingShadows))
{
}

// Within the pass loop the buffer goes through the camera; at other times m_Camera is empty and
// only the globals are applied.
void ScriptableRenderer::ExecuteCommandBuffer(CommandBuffer& buffer)
{
    if (m_Camera)
    {
        m_Camera->ExecuteCommandBuffer(buffer);
    }
    else
    {
        buffer.ApplyGlobals();
    }
    // The commands are copied out before Clear empties the buffer.
    m_ExecutedCommands.insert(m_ExecutedCommands.end(), buffer.commands().begin(), buffer.commands().end());
    buffer.Clear();
}

// The pass must not be empty, because the turn reads its event without a check.
void ScriptableRenderer::EnqueuePass(Ref<ScriptableRenderPass> pass)
{
    m_ActivePasses.push_back(std::move(pass));
}

void ScriptableRenderer::RenderCamera(RenderingData& renderingData)
{
    // Comes first, so that features made or replaced here already take part in this turn.
    CreateFeaturesIfDirty();
    // A camera that renders into a texture has its depth there too; empty is the screen.
    m_ColorTarget = renderingData.cameraData.camera->targetTexture;
    m_DepthTarget = m_ColorTarget;
    // Cleared at the start rather than the end, which keeps the last turn's results readable; a
    // pass enqueued between turns is dropped here.
    m_ActivePasses.clear();
    m_ExecutedPasses.clear();
    m_Commands.clear();
    m_ExecutedCommands.clear();
    m_CameraCommands->Clear();
    renderingData.commandBuffer = m_CameraCommands;
    // By index, with a reference held: a feature may change the list or be destroyed by what it calls.
    for (std::size_t index = 0; index < m_CreatedFeatures.size(); ++index)
    {
        const Ref<ScriptableRendererFeature> feature = m_CreatedFeatures[index];
        if (feature && feature->isActive())
        {
            feature->AddRenderPasses(*this, renderingData);
        }
    }
    // A second loop, so that each set-up runs after all features have added their passes. Activity
    // is tested again: a feature switched off during collection gets no set-up.
    for (std::size_t index = 0; index < m_CreatedFeatures.size(); ++index)
    {
        const Ref<ScriptableRendererFeature> feature = m_CreatedFeatures[index];
        if (feature && feature->isActive())
        {
            feature->SetupRenderPasses(*this, renderingData);
        }
    }
    // After the features, which may have turned the pipeline's own shadow off.
    if (m_MainLightShadowPass->Setup(renderingData))
    {
        EnqueuePass(m_MainLightShadowPass);
    }
    // An insertion sort: stable without a buffer, and the queue is short and nearly in order.
    const auto runsEarlier = [](const Ref<ScriptableRenderPass>& a, const Ref<ScriptableRenderPass>& b) {
        return a->renderPassEvent < b->renderPassEvent;
    };
    // Elements before next are already sorted; each later one is rotated to just behind its
    // equals. Events 300, 500, 50, 300 become 50, 300, 500, 300 and then 50, 300, 300, 500, with
    // the later 300 still second among the two.
    for (auto next = std::is_sorted_until(m_ActivePasses.begin(), m_ActivePasses.end(), runsEarlier);
         next != m_ActivePasses.end(); ++next)
    {
        std::rotate(std::upper_bound(m_ActivePasses.begin(), next, *next, runsEarlier), next, next + 1);
    }
    m_Camera = renderingData.cameraData.camera;
    // The camera's own buffers run at their events, between the passes.
    bool afterOpaques = false;
    bool afterTransparents = false;
    // Fires each camera event once, before the first pass that lies beyond it. With passes at 250,
    // 300 and 450, the opaque buffers run just before the one at 450, because 300 itself does not
    // exceed the limit.
    const auto replayBefore = [&](RenderPassEvent next) {
        if (!afterOpaques && next > RenderPassEvent::AfterRenderingOpaques)
        {
            afterOpaques = true;
            m_Camera->ExecuteCommandBuffers(CameraEvent::AfterForwardOpaque);
        }
        if (!afterTransparents && next > RenderPassEvent::AfterRenderingTransparents)
        {
            afterTransparents = true;
            m_Camera->ExecuteCommandBuffers(CameraEvent::AfterForwardAlpha);
        }
    };
    // The size is read afresh each time, so a pass enqueued by a running pass still runs this
    // turn, at the end of the queue whatever its event. The held reference keeps the current pass
    // alive if the queue reallocates.
    for (std::size_t index = 0; index < m_ActivePasses.size(); ++index)
    {
        const Ref<ScriptableRenderPass> pass = m_ActivePasses[index];
        replayBefore(pass->renderPassEvent);
        pass->Configure(*this, renderingData.cameraData.cameraTargetDescriptor);
        pass->OnCameraSetup(*this, renderingData);
        pass->Execute(*this, renderingData);
        // Flushed after each pass, so that its commands precede any camera buffers replayed before
        // the next one.
        ExecuteCommandBuffer(*m_CameraCommands);
        m_ExecutedPasses.push_back(pass);
    }
    // Replays whatever has not fired yet, even when the queue was empty: 1000 lies beyond both
    // limits.
    replayBefore(RenderPassEvent::AfterRendering);
    m_Camera = nullptr;
    // The passes of this turn, by index: a clean-up may enqueue passes, which wait for the next turn's clearing.
    const std::size_t ran = m_ActivePasses.size();
    for (std::size_t index = 0; index < ran && index < m_ActivePasses.size(); ++index)
    {
        const Ref<ScriptableRenderPass> pass = m_ActivePasses[index];
        pass->OnCameraCleanup();
    }
}

void ScriptableRenderer::Record(std::string_view command)
{
    m_Commands.emplace_back(command);
}

// Afterwards the renderer has no features until its data is marked dirty and another turn begins.
void ScriptableRenderer::DisposeFeatures()
{
    for (const Ref<ScriptableRendererFeature>& feature : m_CreatedFeatures)
    {
        if (feature)
        {
            feature->Dispose();
        }
    }
    m_CreatedFeatures.clear();
}

void ScriptableRenderer::CreateFeaturesIfDirty()
{
    // The lock keeps the data alive while features are called. If the data is gone, the features
    // created earlier stay in use.
    const Ref<ScriptableRendererData> data = m_Data.Lock();
    if (!data || !data->m_IsDirty)
    {
        return;
    }
    // Reset before any feature is called, so a SetDirty from within Create survives and causes
    // another rebuild next turn.
    data->m_IsDirty = false;
    DisposeFeatures();
    // A copy of the list: later edits to rendererFeatures have no effect until SetDirty is called.
    // A feature in both the old and the new list is disposed first and then created again.
    m_CreatedFeatures = data->rendererFeatures;
    for (const Ref<ScriptableRendererFeature>& feature : m_CreatedFeatures)
    {
        if (feature)
        {
            feature->Create();
        }
    }
}

} // namespace Engine
