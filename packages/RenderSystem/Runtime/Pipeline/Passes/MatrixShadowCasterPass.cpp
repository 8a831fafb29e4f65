/*
 * Draws the main light's shadow map with matrices held in static members, then gives the map, its
 * transform and a distance fade to the receiving shaders. Setup chooses between a real and an
 * empty map for the camera and records the choice in m_empty; OnCameraSetup binds and clears the
 * matching target, and Execute either draws the casters or sets neutral values. Setup must
 * therefore run first for each camera. The static matrices are read in Setup for the receivers and
 * again in Execute for the casters, so they must not change in between.
 */
#include "RenderSystem/Runtime/Pipeline/Passes/MatrixShadowCasterPass.h"

#include "Core/Runtime/Logging/PmrDebug.h"

#include "Engine/Rendering/SystemInfo.h"

namespace BRASK::RP
{

namespace
{

constexpr int k_ShadowmapDepthBits = 16;
constexpr float k_FadeBorder = 0.95f;
// Below this border the start of the fade nearly meets its end and the normal formula would divide
// by almost zero, so a steep fixed ramp is used instead.
constexpr float k_NoBorder = 1e-4f;
constexpr float k_SharpFadeScale = 1000.0f;

int IdOf(std::string_view name)
{
    return Shader::PropertyToID(name);
}

/// Entries 1 to 4 of the shadow matrices, which the single cascade leaves unused.
Matrix4x4 UnusedCascadeMatrix()
{
    Matrix4x4 matrix = Matrix4x4::zero;
    matrix.m22 = SystemInfo::usesReversedZBuffer ? 1.0f : 0.0f;
    return matrix;
}

} // namespace

int MatrixShadowCasterPass::ConstantBuffer::mainLightWorldToShadow()
{
    // The function-local static looks the name up on the first call and keeps the id; the other
    // accessors with such a static work alike.
    static const int id = IdOf("_MainLightWorldToShadow");
    return id;
}

int MatrixShadowCasterPass::ConstantBuffer::mainLightShadowParams()
{
    static const int id = IdOf("_MainLightShadowParams");
    return id;
}

int MatrixShadowCasterPass::ConstantBuffer::mainLightShadowOffset0()
{
    static const int id = IdOf("_MainLightShadowOffset0");
    return id;
}

int MatrixShadowCasterPass::ConstantBuffer::mainLightShadowOffset1()
{
    static const int id = IdOf("_MainLightShadowOffset1");
    return id;
}

int MatrixShadowCasterPass::ConstantBuffer::mainLightShadowmapSize()
{
    static const int id = IdOf("_MainLightShadowmapSize");
    return id;
}

int MatrixShadowCasterPass::ConstantBuffer::worldSpaceCameraPos()
{
    static const int id = IdOf("_WorldSpaceCameraPos");
    return id;
}

int MatrixShadowCasterPass::ConstantBuffer::worldToCamera()
{
    static const int id = IdOf("_WorldToCamera");
    return id;
}

int MatrixShadowCasterPass::ConstantBuffer::customShadowCenter()
{
    return customShadowCenterID();
}

int MatrixShadowCasterPass::customShadowCenterID()
{
    static const int id = IdOf("_CustomShadowCenter");
    return id;
}

int MatrixShadowCasterPass::shadowParamsID()
{
    return ConstantBuffer::mainLightShadowParams();
}

// The asset is taken once, here, and held weakly. When it is of another type or has since gone,
// Setup finds no setting and returns false.
MatrixShadowCasterPass::MatrixShadowCasterPass(RenderPassEvent event)
    : m_MainLightShadowmapID(IdOf("_MainLightShadowmapTexture")),
      _setting(RenderPipeline::asset().As<UniversalRenderPipelineAsset>())
{
    renderPassEvent = event;
    ShadowUtils::ShadowRTReAllocateIfNeeded(m_EmptyLightShadowmapTexture, 1, 1, k_ShadowmapDepthBits,
                                            "_EmptyLightShadowmapTexture");
}

// True is also returned for an empty map, because the pass must still run to give receivers their
// neutral values. False comes only from the first test, before renderingData is touched, so the
// pipeline's own shadow settings then stand.
bool MatrixShadowCasterPass::Setup(RenderingData& renderingData)
{
    const Ref<UniversalRenderPipelineAsset> setting = _setting.Lock();
    if (!useMatrixShadowPass || !setting || !setting->supportsMainLightShadows || !SystemInfo::supportsShadows)
    {
        return false;
    }
    m_MainLightShadowMatrices.fill(Matrix4x4::identity);
    m_CascadeSplitDistances = Vector4::zero;
    m_CascadeSlices.Clear();

    ShadowData& shadowData = renderingData.shadowData;
    // Written before the exits below, so the pipeline's own main-light shadow is off in the empty
    // case as well.
    shadowData.supportsMainLightShadows = false;
    shadowData.mainLightShadowCascadesCount = 1;

    const LightData& lightData = renderingData.lightData;
    const Ref<Light> light = lightData.mainLight();
    Bounds bounds;
    // The light is tested first, since the later operands need one. The bounds are not used
    // afterwards; only the success of the query counts.
    if (!light || light->shadows == LightShadows::None ||
        !renderingData.cullResults.GetShadowCasterBounds(lightData, lightData.mainLightIndex, bounds))
    {
        SetupForEmptyRendering();
        return true;
    }
    if (light->type != LightType::Directional)
    {
        Palomir::PmrDebug::LogWarning("Only directional lights are supported as main light.");
    }
    // These sizes must be set before ExtractLightMatrix, which may read them, and they later give
    // the texel size for soft shadows.
    renderTargetWidth = shadowData.mainLightShadowmapWidth;
    renderTargetHeight = shadowData.mainLightShadowmapHeight;
    const int tileResolution = ShadowUtils::GetMaxTileResolutionInAtlas(renderTargetWidth, renderTargetHeight, 1);
    if (!ExtractLightMatrix(renderingData, *light, tileResolution))
    {
        SetupForEmptyRendering();
        return true;
    }
    ShadowUtils::ShadowRTReAllocateIfNeeded(m_MainLightShadowmapTexture, renderTargetWidth, renderTargetHeight,
                                            k_ShadowmapDepthBits, "_MainLightShadowmapTexture");
    m_empty = false;
    return true;
}

// Reached from Setup and, when the light disappears late, from Execute. The allocation call also
// brings the 1x1 map back after Dispose has dropped it.
void MatrixShadowCasterPass::SetupForEmptyRendering()
{
    m_empty = true;
    ShadowUtils::ShadowRTReAllocateIfNeeded(m_EmptyLightShadowmapTexture, 1, 1, k_ShadowmapDepthBits,
                                            "_EmptyLightShadowmapTexture");
}

// Runs the directional fit for cascade 0 to get the split data and to learn whether a fit exists
// at all; on false, Setup falls back to the empty map.
bool MatrixShadowCasterPass::ExtractLightMatrix(const RenderingData& renderingData, const Light& light,
                                                int tileResolution)
{
    const ShadowData& shadowData = renderingData.shadowData;
    ShadowSplitData split;
    if (!ShadowUtils::ComputeDirectionalShadowMatricesAndCullingPrimitives(
            renderingData.cameraData, light, 0, shadowData.mainLightShadowCascadesCount,
            shadowData.mainLightShadowCascadesSplit, tileResolution, light.shadowNearPlane,
            renderingData.cameraData.maxShadowDistance, m_CascadeSlices.viewMatrix, m_CascadeSlices.projectionMatrix,
            split))
    {
        return false;
    }
    m_CascadeSplitDistances = split.cullingSphere;
    m_CascadeSlices.resolution = tileResolution;
    m_CascadeSlices.offsetX = 0;
    m_CascadeSlices.offsetY = 0;
    // The published matrices replace the fitted ones; the fitted split still culls the casters.
    m_CascadeSlices.viewMatrix = customViewMatrix;
    m_CascadeSlices.projectionMatrix = customProjectMatrix;
    // Receivers must look the map up with the same matrices that Execute draws it with, so the
    // transform comes from the published pair and not from the fit.
    m_CascadeSlices.shadowTransform = GetShadowTransform(customProjectMatrix, customViewMatrix);
    split.shadowCascadeBlendCullingFactor = 1.0f;
    m_CascadeSlices.splitData = split;
    // Skipped while the cascade count is the 1 that Setup wrote, as the slice then starts at
    // offset 0, 0 and needs no move within an atlas.
    if (shadowData.mainLightShadowCascadesCount > 1)
    {
        ShadowUtils::ApplySliceTransform(m_CascadeSlices, renderTargetWidth, renderTargetHeight);
    }
    return true;
}

// Releases both maps and clears the references, so a second call finds nothing to release and a
// later Setup allocates again.
void MatrixShadowCasterPass::Dispose()
{
    for (Ref<RenderTexture>* texture : {&m_MainLightShadowmapTexture, &m_EmptyLightShadowmapTexture})
    {
        if (*texture)
        {
            (*texture)->Release();
        }
        *texture = nullptr;
    }
}

void MatrixShadowCasterPass::Configure(ScriptableRenderer& /*renderer*/,
                                       const RenderTextureDescriptor& /*cameraTextureDescriptor*/)
{
}

void MatrixShadowCasterPass::OnCameraSetup(ScriptableRenderer& /*renderer*/, RenderingData& renderingData)
{
    command = renderingData.commandBuffer;
    command->SetRenderTarget(m_empty ? m_EmptyLightShadowmapTexture : m_MainLightShadowmapTexture);
    // Nothing is drawn into the empty map after this clear, so it holds only the clear depth and a
    // comparison finds no caster in it.
    command->ClearRenderTarget(true, true, Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void MatrixShadowCasterPass::Execute(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    CommandBuffer& cmd = *renderingData.commandBuffer;
    const Ref<Light> light = renderingData.lightData.mainLight();
    if (!m_empty && !light)
    {
        // The main light went away after set-up, with an earlier pass: receivers read full light.
        SetupForEmptyRendering();
    }
    if (m_empty)
    {
        SetEmptyMainLightShadowParams(cmd);
        renderer.ExecuteCommandBuffer(cmd);
        cmd.SetGlobalTexture(m_MainLightShadowmapID, m_EmptyLightShadowmapTexture);
        return;
    }
    const ShadowData& shadowData = renderingData.shadowData;
    cmd.BeginSample(std::string(sampler));
    const Camera& camera = *renderingData.cameraData.camera;
    SetCameraPosition(cmd, camera.transform()->position());
    SetWorldToCameraMatrix(cmd, renderingData.cameraData.GetViewMatrix());
    const Ref<UniversalRenderPipelineAsset> setting = _setting.Lock();
    // A mask of all ones lets every layer cast when the asset is gone or has light layers turned
    // off; otherwise the light's own mask limits the casters.
    const unsigned layers = setting && setting->supportsLightLayers ? light->renderingLayerMask : ~0u;
    static const int biasId = IdOf("_ShadowBias");
    static const int directionId = IdOf("_LightDirection");
    cmd.SetGlobalVector(biasId, ShadowUtils::GetShadowBias(shadowData, *light, m_CascadeSlices.projectionMatrix,
                                                           static_cast<float>(m_CascadeSlices.resolution)));
    // The negated forward vector points towards the light, and w = 0 marks it as a direction
    // rather than a position.
    cmd.SetGlobalVector(directionId, Vector4(-light->transform()->forward(), 0.0f));
    cmd.DisableShaderKeyword("_CASTING_PUNCTUAL_LIGHT_SHADOW");
    cmd.DrawShadows(customViewMatrix, customProjectMatrix, layers);
    const int cascades = shadowData.mainLightShadowCascadesCount;
    // For one or more cascades exactly one of these two keywords ends up on; a count of 1 selects
    // the first.
    cmd.SetKeyword("_MAIN_LIGHT_SHADOWS", cascades == 1);
    cmd.SetKeyword("_MAIN_LIGHT_SHADOWS_CASCADE", cascades > 1);
    SetupMainLightShadowReceiverConstants(cmd, *light, shadowData);
    cmd.EndSample(std::string(sampler));
    cmd.SetGlobalTexture(m_MainLightShadowmapID, m_MainLightShadowmapTexture);
}

void MatrixShadowCasterPass::SetupMainLightShadowReceiverConstants(CommandBuffer& cmd, const Light& light,
                                                                   const ShadowData& shadowData)
{
    // Entry 0 holds the only real transform. The others replace the identities from Setup, so no
    // unused entry looks like a usable matrix.
    m_MainLightShadowMatrices[0] = m_CascadeSlices.shadowTransform;
    for (std::size_t index = 1; index < m_MainLightShadowMatrices.size(); ++index)
    {
        m_MainLightShadowMatrices[index] = UnusedCascadeMatrix();
    }
    cmd.SetGlobalMatrixArray(ConstantBuffer::mainLightWorldToShadow(), m_MainLightShadowMatrices);

    float scale = 0.0f;
    float bias = 0.0f;
    // The w component is a squared half size, so the resulting scale and bias apply to squared
    // distances from the centre: a half size of 10 is passed as 100.
    GetScaleAndBiasForLinearDistanceFade(customShadowParams.w, k_FadeBorder, scale, bias);
    cmd.SetGlobalVector(ConstantBuffer::mainLightShadowParams(), {light.shadowStrength, 0.0f, scale, bias});
    cmd.SetGlobalVector(ConstantBuffer::customShadowCenter(),
                        {customShadowParams.x, customShadowParams.y, customShadowParams.z, 1.0f});
    // Without soft shadows these three globals are not written and keep whatever values they had.
    if (shadowData.supportsSoftShadows)
    {
        const float width = static_cast<float>(renderTargetWidth);
        const float height = static_cast<float>(renderTargetHeight);
        const float halfX = 0.5f / width;
        const float halfY = 0.5f / height;
        // The four corner offsets of half a texel are packed two to a vector: the lower pair here,
        // the upper pair next. A 2048 wide map gives halfX = 0.5 / 2048, about 0.000244.
        cmd.SetGlobalVector(ConstantBuffer::mainLightShadowOffset0(), {-halfX, -halfY, halfX, -halfY});
        cmd.SetGlobalVector(ConstantBuffer::mainLightShadowOffset1(), {-halfX, halfY, halfX, halfY});
        cmd.SetGlobalVector(ConstantBuffer::mainLightShadowmapSize(), {1.0f / width, 1.0f / height, width, height});
    }
}

// The projection is taken by value because its depth row may be changed here. If the near plane is
// at -1, negation makes it 1 and the mapping 0.5 * 1 + 0.5 keeps it at 1, where a reversed buffer
// stores near; without the negation it would land at 0.
Matrix4x4 MatrixShadowCasterPass::GetShadowTransform(Matrix4x4 projection, const Matrix4x4& view)
{
    if (SystemInfo::usesReversedZBuffer)
    {
        projection.m20 = -projection.m20;
        projection.m21 = -projection.m21;
        projection.m22 = -projection.m22;
        projection.m23 = -projection.m23;
    }
    const Matrix4x4 worldToShadow = projection * view;
    Matrix4x4 toTexture = Matrix4x4::identity;
    toTexture.m00 = 0.5f;
    toTexture.m11 = 0.5f;
    toTexture.m22 = 0.5f;
    toTexture.m03 = 0.5f;
    toTexture.m13 = 0.5f;
    toTexture.m23 = 0.5f;
    return toTexture * worldToShadow;
}

// Finds scale and bias so that distance * scale + bias runs from 0 at the start of the fade to 1
// at fadeDistance. With fadeDistance 100 and border 0.95, start is 0.05 * 0.05 * 100 = 0.25, scale
// is 1 / 99.75 and bias is -0.25 / 99.75. The border is squared because the distances are squared.
// Outside the sharp case fadeDistance is a divisor and must not be zero.
void MatrixShadowCasterPass::GetScaleAndBiasForLinearDistanceFade(float fadeDistance, float border, float& scale,
                                                                  float& bias)
{
    if (border < k_NoBorder)
    {
        // The ramp gives 0 at fadeDistance and reaches 1 only 0.001 beyond it, which is
        // practically a hard edge.
        scale = k_SharpFadeScale;
        bias = -k_SharpFadeScale * fadeDistance;
        return;
    }
    const float start = (1.0f - border) * (1.0f - border) * fadeDistance;
    scale = 1.0f / (fadeDistance - start);
    bias = -start / (fadeDistance - start);
}

void MatrixShadowCasterPass::SetCameraPosition(CommandBuffer& cmd, Vector3 position)
{
    cmd.SetGlobalVector(ConstantBuffer::worldSpaceCameraPos(), Vector4(position, 0.0f));
}

void MatrixShadowCasterPass::SetWorldToCameraMatrix(CommandBuffer& cmd, const Matrix4x4& view)
{
    // Negates the depth row of the view matrix, so a point at view depth -5 gets camera depth 5.
    cmd.SetGlobalMatrix(ConstantBuffer::worldToCamera(), Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * view);
}

// The keyword stays on so that receivers keep sampling and get full light from the empty map. The
// size vector fits that map: 1 / 1, 1 / 1, 1, 1.
void MatrixShadowCasterPass::SetEmptyMainLightShadowParams(CommandBuffer& cmd)
{
    cmd.EnableShaderKeyword("_MAIN_LIGHT_SHADOWS");
    cmd.SetGlobalVector(ConstantBuffer::mainLightShadowParams(), s_EmptyShadowParams);
    cmd.SetGlobalVector(ConstantBuffer::mainLightShadowmapSize(), s_EmptyShadowmapSize);
}

} // namespace BRASK::RP
