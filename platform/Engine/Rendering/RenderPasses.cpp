/*
 * Records the commands for two passes, the main light's cascaded shadow map and a depth-only draw,
 * and supplies the pipeline's built-in shaders. For shadows, `Setup` works out one slice per
 * cascade and allocates the map; `Execute` then draws those slices and publishes the matrices,
 * fade values and texture as shader globals. The depth pass likewise takes its target in `Setup`,
 * binds it in `OnCameraSetup` and draws in `Execute`.
 */
#include "Engine/Rendering/RenderPasses.h"

#include "Engine/Rendering/SystemInfo.h"

namespace Engine
{

namespace
{

constexpr int k_ShadowmapDepthBits = 16;
constexpr float k_CascadeBorder = 0.2f;

struct ShadowIds
{
    int worldToShadow = Shader::PropertyToID("_MainLightWorldToShadow");
    int shadowParams = Shader::PropertyToID("_MainLightShadowParams");
    int shadowmap = Shader::PropertyToID("_MainLightShadowmapTexture");
    int shadowBias = Shader::PropertyToID("_ShadowBias");
    int lightDirection = Shader::PropertyToID("_LightDirection");
};

// The ids are looked up once, on the first call, and not during static initialisation.
const ShadowIds& Ids()
{
    static const ShadowIds ids;
    return ids;
}

} // namespace

namespace
{

// Looks for an existing shader of that name first and creates one only when none is found.
Ref<Shader> BuiltinShader(std::string_view name)
{
    Ref<Shader> shader = Shader::Find(name);
    return shader ? shader : Shader::CreateBuiltin(std::string(name));
}

} // namespace

Ref<Shader> PipelineShaders::blit()
{
    return BuiltinShader("Hidden/Pipeline/Blit");
}

Ref<Shader> PipelineShaders::sampling()
{
    return BuiltinShader("Hidden/Pipeline/Sampling");
}

Ref<Shader> PipelineShaders::copyDepth()
{
    return BuiltinShader("Hidden/Pipeline/CopyDepth");
}

MainLightShadowCasterPass::MainLightShadowCasterPass(RenderPassEvent event)
{
    renderPassEvent = event;
}

// Returns false when there is nothing to draw: shadows unsupported, no directional main light, no
// casters in view, or a cascade without matrices. `Execute` may run only after a true result,
// since it uses the light without testing it and relies on the slices and map prepared here.
bool MainLightShadowCasterPass::Setup(const RenderingData& renderingData)
{
    const ShadowData& shadowData = renderingData.shadowData;
    const Ref<Light> light = renderingData.lightData.mainLight();
    Bounds casters;
    if (!shadowData.supportsMainLightShadows || !light || light->type != LightType::Directional ||
        !renderingData.cullResults.GetShadowCasterBounds(renderingData.lightData,
                                                         renderingData.lightData.mainLightIndex, casters))
    {
        return false;
    }
    // A configured count of 0 becomes 1, so at least one slice is always drawn.
    m_CascadeCount = std::clamp(shadowData.mainLightShadowCascadesCount, 1, k_MaxCascades);
    const int width = shadowData.mainLightShadowmapWidth;
    // Two cascades lie side by side in a single row, so half the height is enough: a 2048 by 2048
    // setting gives a map of 2048 by 1024.
    const int height =
        m_CascadeCount == 2 ? shadowData.mainLightShadowmapHeight / 2 : shadowData.mainLightShadowmapHeight;
    const int tile = ShadowUtils::GetMaxTileResolutionInAtlas(width, height, m_CascadeCount);
    for (int cascade = 0; cascade < m_CascadeCount; ++cascade)
    {
        ShadowSliceData& slice = m_Slices[static_cast<std::size_t>(cascade)];
        slice.Clear();
        if (!ShadowUtils::ComputeDirectionalShadowMatricesAndCullingPrimitives(
                renderingData.cameraData, *light, cascade, m_CascadeCount, shadowData.mainLightShadowCascadesSplit,
                tile, light->shadowNearPlane, renderingData.cameraData.maxShadowDistance, slice.viewMatrix,
                slice.projectionMatrix, slice.splitData))
        {
            return false;
        }
        slice.resolution = tile;
        // Tiles fill two columns, row by row: cascades 0 to 3 start at (0, 0), (tile, 0), (0,
        // tile) and (tile, tile).
        slice.offsetX = (cascade % 2) * tile;
        slice.offsetY = (cascade / 2) * tile;
        Matrix4x4 projection = slice.projectionMatrix;
        if (SystemInfo::usesReversedZBuffer)
        {
            // Flips depth before the remap below: a depth of -1 becomes 1 and ends at 1 instead of
            // 0. Only this local copy changes; the slice keeps its own projection for drawing.
            projection.SetRow(2, projection.GetRow(2) * -1.0f);
        }
        Matrix4x4 toTexture = Matrix4x4::identity;
        // Halving and adding a half maps clip coordinates from -1..1 to 0..1, as sampling the map
        // needs. The product below applies right to left: view, projection, then this.
        toTexture.m00 = toTexture.m11 = toTexture.m22 = 0.5f;
        toTexture.m03 = toTexture.m13 = toTexture.m23 = 0.5f;
        slice.shadowTransform = toTexture * projection * slice.viewMatrix;
        if (m_CascadeCount > 1)
        {
            ShadowUtils::ApplySliceTransform(slice, width, height);
        }
    }
    ShadowUtils::ShadowRTReAllocateIfNeeded(m_Shadowmap, width, height, k_ShadowmapDepthBits,
                                            "_MainLightShadowmapTexture");
    return true;
}

// Empty because `Execute` binds and clears the shadow map itself.
void MainLightShadowCasterPass::Configure(ScriptableRenderer& /*renderer*/,
                                          const RenderTextureDescriptor& /*cameraTextureDescriptor*/)
{
}

void MainLightShadowCasterPass::Execute(ScriptableRenderer& /*renderer*/, RenderingData& renderingData)
{
    CommandBuffer& cmd = *renderingData.commandBuffer;
    const Ref<Light> light = renderingData.lightData.mainLight();
    cmd.SetRenderTarget(m_Shadowmap);
    cmd.ClearRenderTarget(true, true, Color(0, 0, 0, 1));
    for (int cascade = 0; cascade < m_CascadeCount; ++cascade)
    {
        const ShadowSliceData& slice = m_Slices[static_cast<std::size_t>(cascade)];
        cmd.SetGlobalVector(Ids().shadowBias,
                            ShadowUtils::GetShadowBias(renderingData.shadowData, *light, slice.projectionMatrix,
                                                       static_cast<float>(slice.resolution)));
        // The negated forward axis points back towards the light; w is 0 because it is a
        // direction, not a position.
        cmd.SetGlobalVector(Ids().lightDirection, Vector4(-(light->transform()->forward()), 0.0f));
        cmd.DrawShadows(slice.viewMatrix, slice.projectionMatrix);
    }
    // Exactly one of the two keywords ends up on, and setting both each time turns off the one
    // left by an earlier cascade count.
    cmd.SetKeyword("_MAIN_LIGHT_SHADOWS", m_CascadeCount == 1);
    cmd.SetKeyword("_MAIN_LIGHT_SHADOWS_CASCADE", m_CascadeCount > 1);
    const Matrix4x4 unused = SystemInfo::usesReversedZBuffer ? Matrix4x4{.m00 = 0, .m11 = 0, .m22 = 1, .m33 = 0}
                                                             : Matrix4x4{.m00 = 0, .m11 = 0, .m22 = 0, .m33 = 0};
    for (std::size_t index = 0; index < m_Matrices.size(); ++index)
    {
        // Slots beyond the cascade count are overwritten too, so no matrix from an earlier frame
        // with more cascades remains.
        m_Matrices[index] = index < static_cast<std::size_t>(m_CascadeCount) ? m_Slices[index].shadowTransform : unused;
    }
    cmd.SetGlobalMatrixArray(Ids().worldToShadow, m_Matrices);
    // The fade runs over the last fifth of the shadow distance, on squared distances.
    const float distance = renderingData.cameraData.maxShadowDistance;
    const float squared = distance * distance;
    const float border = (1.0f - k_CascadeBorder) * (1.0f - k_CascadeBorder) * squared;
    // With a distance of 50, `squared` is 2500 and `border` 1600, so the scale is 1/900 and the
    // offset -1600/900: squared distance times scale plus offset runs from 0 at 40 units to 1 at
    // 50. A distance of 0 makes both equal, and the test avoids dividing by zero.
    const float scale = squared > border ? 1.0f / (squared - border) : 0.0f;
    const bool soft = renderingData.shadowData.supportsSoftShadows && light->shadows == LightShadows::Soft;
    cmd.SetGlobalVector(Ids().shadowParams, {light->shadowStrength, soft ? 1.0f : 0.0f, scale, -border * scale});
    cmd.SetGlobalTexture(Ids().shadowmap, m_Shadowmap);
}

DepthOnlyPass::DepthOnlyPass(RenderPassEvent event, RenderQueueRange queues, int layerMask, unsigned renderingLayerMask)
    : renderQueueRange(queues), layerMask(layerMask), renderingLayerMask(renderingLayerMask)
{
    renderPassEvent = event;
}

// Must run before `OnCameraSetup`, which binds the attachment kept here.
void DepthOnlyPass::Setup(const RenderTextureDescriptor& descriptor, Ref<RenderTexture> depthAttachment)
{
    m_Descriptor = descriptor;
    m_DepthAttachment = std::move(depthAttachment);
}

void DepthOnlyPass::OnCameraSetup(ScriptableRenderer& /*renderer*/, RenderingData& renderingData)
{
    renderingData.commandBuffer->SetRenderTarget(m_DepthAttachment);
}

void DepthOnlyPass::Execute(ScriptableRenderer& /*renderer*/, RenderingData& renderingData)
{
    renderingData.commandBuffer->DrawRenderers(renderQueueRange.lowerBound, renderQueueRange.upperBound, layerMask);
}

} // namespace Engine
