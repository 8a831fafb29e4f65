/*
 * Draws the footprints of a force-data group into a texture through a camera's command buffer, and
 * publishes the matrix that maps world positions onto that texture. Awake registers the renderer
 * and sets up the texture, and Start creates the command buffer and the matrix array. Each update
 * then records the buffer afresh from what the group reports. Without a camera the renderer still
 * hands out records but disables itself in Start.
 */
#include "SceneSystem/Runtime/ForceMap/ForceMapRenderer.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Shader.h"

namespace Terrain::ForceMap
{

PMR_REFLECT(ForceMapRenderer, Behaviour)
{
    PMR_FIELD(m_FootprintMesh);
    PMR_FIELD(m_FootprintMaterial);
    PMR_FIELD(m_FootprintMaskMesh);
    PMR_FIELD(m_FootprintMaskMaterial);
    PMR_FIELD(m_FootprintMaskScaleBase);
    PMR_FIELD(m_TargetCamera);
    PMR_FIELD(m_ShowGUI);
    PMR_FIELD(m_ForceMapTextureSize);
}

namespace
{

constexpr std::string_view k_ProjectorName = "_ForceMapProjector";
constexpr std::string_view k_TextureName = "_ForceMapTex";
constexpr std::string_view k_MaskScaleName = "_Scale";
constexpr std::string_view k_MaskColorName = "_Color";

// Held weakly, so the global does not keep a renderer alive and the lookup gives null once it is
// gone.
Weak<ForceMapRenderer>& s_Instance()
{
    return Immortal<Weak<ForceMapRenderer>, ForceMapRenderer>();
}

Weak<IForceDataTarget>& s_ForceDataTarget()
{
    return Immortal<Weak<IForceDataTarget>, ForceDataTarget>();
}

} // namespace

Ref<IForceDataTarget> ForceDataTarget::forceDataTarget()
{
    return s_ForceDataTarget().Lock();
}

void ForceDataTarget::setForceDataTarget(const Ref<IForceDataTarget>& target)
{
    s_ForceDataTarget() = target;
}

Ref<ForceMapRenderer> ForceMapRenderer::instance()
{
    return s_Instance().Lock();
}

Ref<ForceData> ForceMapRenderer::GetForceData(ForceDataType forceDataType, float tailLife)
{
    return m_ForceDataGroup->GetForceData(forceDataType, tailLife);
}

void ForceMapRenderer::SetTarget(const Ref<Transform>& target)
{
    m_Target = target;
}

Matrix4x4 ForceMapRenderer::uvProjectionMatrix() const
{
    if (!m_TargetCamera)
    {
        return Matrix4x4::identity;
    }
    const Matrix4x4 p = m_TargetCamera->projectionMatrix();
    const float nearPlane = m_TargetCamera->nearClipPlane;
    const float farPlane = m_TargetCamera->farClipPlane;
    // Clip x and y run from -1 to 1; halving them and adding half of w moves them to 0 to 1. Depth is measured along
    // the camera's forward axis, which is local +z, from the near plane to the far plane.
    Matrix4x4 m;
    // For an orthographic camera with m00 of 0.1 and no offset, x of -10 maps to 0 and x of 10 to
    // 1.
    m.SetRow(0, Vector4(p.m00 * 0.5f, p.m01, p.m02 + p.m32 * 0.5f, p.m03 + p.m33 * 0.5f));
    m.SetRow(1, Vector4(p.m10, p.m11 * 0.5f, p.m12 + p.m32 * 0.5f, p.m13 + p.m33 * 0.5f));
    // This replaces the projection's own depth row. With planes at 1 and 101, a depth of 1 gives 0
    // and a depth of 101 gives 1.
    m.SetRow(2, Vector4(p.m20, p.m21, 1.0f / (farPlane - nearPlane), -nearPlane / (farPlane - nearPlane)));
    m.SetRow(3, Vector4(p.m30, p.m31, p.m32, p.m33));
    // The right-hand matrix applies first, taking world positions into the camera's space before
    // they are projected.
    return m * m_TargetCamera->transform()->worldToLocalMatrix();
}

void ForceMapRenderer::UpdateRenderTextureProp()
{
    // An ID of 0 means that Awake has not looked it up yet, so the name is used instead.
    Shader::globals().SetMatrix(_ForceMapProjector_ID != 0 ? ShaderProperty(_ForceMapProjector_ID)
                                                           : ShaderProperty(k_ProjectorName),
                                uvProjectionMatrix());
}

void ForceMapRenderer::UpdateMaskMaterial()
{
    if (!m_TargetCamera || !m_FootprintMaskMaterial)
    {
        return;
    }
    const float size = m_TargetCamera->orthographicSize;
    // A base of 0.1 and an orthographic size of 10 give (1 + 10) * 2 = 22.
    m_FootprintMaskMaterial->SetFloat(k_MaskScaleName, (m_FootprintMaskScaleBase * size + size) * 2.0f);
    m_FootprintMaskMaterial->SetColor(k_MaskColorName, m_TargetCamera->backgroundColor);
}

void ForceMapRenderer::InitializeKeywords()
{
    Shader::EnableKeyword(k_ForceMapKeyword);
    Shader::DisableKeyword(k_PointForceKeyword);
}

void ForceMapRenderer::Awake()
{
    // The renderer that wakes last is the one that the lookup returns.
    s_Instance() = Weak(this);
    m_MaskMatrix4x4 = Matrix4x4::identity;
    m_CachedTransform = transform();
    _ForceMapProjector_ID = Shader::PropertyToID(k_ProjectorName);
    _ForceMapTex_ID = Shader::PropertyToID(k_TextureName);
    // A renderer placed without its camera still takes the force records of the sources; it only never draws them.
    if (m_TargetCamera)
    {
        UpdateMaskMaterial();
        m_TargetCameraCachedTransform = m_TargetCamera->transform();
        m_ForceMapTex =
            New<RenderTexture>(m_ForceMapTextureSize, m_ForceMapTextureSize, 0, RenderTextureFormat::ARGB32);
        m_TargetCamera->targetTexture = m_ForceMapTex;
        // Kept for the clears that the command buffer does itself once the camera no longer
        // clears.
        m_BackgroundColor = m_TargetCamera->backgroundColor;
        UpdateRenderTextureProp();
    }
    ForceDataTarget::setForceDataTarget(Ref<IForceDataTarget>(this));
}

void ForceMapRenderer::OnEnable()
{
    // Repeated here so that the renderer enabled most recently becomes the target again.
    ForceDataTarget::setForceDataTarget(Ref<IForceDataTarget>(this));
    InitializeKeywords();
}

void ForceMapRenderer::Start()
{
    // The length set here is the most footprint matrices that one frame can draw; the group fills
    // the array in place and never grows it.
    m_FootprintMatrix4x4.assign(m_FootprintMatrix4x4_Max, Matrix4x4::identity);
    m_MaterialPropertyBlock = New<MaterialPropertyBlock>();
    if (!m_TargetCamera)
    {
        setEnabled(false);
        return;
    }
    m_CommandBuffer = New<CommandBuffer>(std::string(k_CommandBufferName));
    // The buffer is attached once; later frames only change what is recorded in it.
    m_TargetCamera->AddCommandBuffer(CameraEvent::AfterForwardOpaque, m_CommandBuffer);
    m_CachedTransform = transform();
    InitializeKeywords();
}

void ForceMapRenderer::OnDestroy()
{
    if (!m_TargetCamera)
    {
        return;
    }
    if (const Ref<RenderTexture> texture = m_TargetCamera->targetTexture)
    {
        // The camera lets go of the texture before it is released, so it is not left rendering
        // into a released target.
        m_TargetCamera->targetTexture = nullptr;
        texture->Release();
    }
    if (m_CommandBuffer)
    {
        m_TargetCamera->RemoveCommandBuffer(CameraEvent::AfterForwardOpaque, m_CommandBuffer);
        m_CommandBuffer->Clear();
        m_CommandBuffer = nullptr;
    }
}

void ForceMapRenderer::Update()
{
    // Without a camera there is no command buffer, and nothing to draw with.
    if (!m_Target || !m_CommandBuffer)
    {
        return;
    }
    s_IsForceMapEnabled = true;
    m_CachedTransform->setPosition(m_Target->position());
    // Emptied before the group is asked, so a frame without changes leaves no commands to run and
    // the texture is not drawn over again.
    m_CommandBuffer->Clear();

    m_RenderCount = m_ForceDataGroup->Update(m_FootprintMatrix4x4);
    if (m_RenderCount == 0)
    {
        return;
    }
    if (m_RenderCount < 0)
    {
        // The last record has gone, so the old footprints are wiped to the background colour and
        // nothing is drawn.
        m_CommandBuffer->ClearRenderTarget(false, true, m_BackgroundColor);
        return;
    }
    RecordFootprints(m_RenderCount);
    // The projector moves only along with a new drawing, so on a quiet frame it still matches the
    // position at which the kept image was drawn.
    UpdateRenderTextureProp();
}

void ForceMapRenderer::RecordFootprints(int count)
{
    if (m_RenderOnce)
    {
        m_CommandBuffer->ClearRenderTarget(false, true, m_BackgroundColor);
    }
    else
    {
        // From now on the buffer clears the texture whenever it draws, and a quiet frame keeps the last image.
        if (m_TargetCamera)
        {
            m_TargetCamera->clearFlags = CameraClearFlags::Nothing;
        }
        m_RenderOnce = true;
    }
    // Column 3 holds the translation; the rest stays the identity from Awake, so the matrix only
    // moves the mask to the renderer's position.
    m_MaskMatrix4x4.SetColumn(3, Vector4(m_CachedTransform->position(), 1.0f));
    // Only the first `count` matrices were written this frame; later slots may hold older ones.
    // The count is above 0 here and never exceeds the array's length.
    m_CommandBuffer->DrawMeshInstanced(m_FootprintMesh, 0, m_FootprintMaterial, 0,
                                       std::span<const Matrix4x4>(m_FootprintMatrix4x4).first(count),
                                       m_MaterialPropertyBlock);
    // Recorded after the footprints, so the mask is drawn after them.
    m_CommandBuffer->DrawMesh(m_FootprintMaskMesh, m_MaskMatrix4x4, m_FootprintMaskMaterial);
}

} // namespace Terrain::ForceMap
