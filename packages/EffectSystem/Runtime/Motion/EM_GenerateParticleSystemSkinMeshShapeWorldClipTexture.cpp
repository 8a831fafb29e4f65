/*
 * Renders a skinned mesh's pose into a mask texture and sets that texture on particle system
 * shapes. `GenerateClipTexture` bakes the pose to a mesh, draws it to one temporary target,
 * filters that into a second and reads the result back into the kept texture. `Generate` runs it
 * on enable and then hands the texture out, while `BakeEditor` first drops the old texture.
 * `setAnimatorTimeEditor` only poses the animator, so it must come before a bake that is to show
 * that pose.
 */
#include "EffectSystem/Runtime/Motion/EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture, Behaviour)
{
    PMR_FIELD(m_ParticleSystem);
    PMR_FIELD(m_SkinMeshRenderer);
    PMR_FIELD(m_Width);
    PMR_FIELD(m_Height);
    PMR_FIELD(m_WorldHeight);
    PMR_FIELD(m_ShaderName);
    PMR_FIELD(m_WriteTexturePathEditor);
    PMR_FIELD(m_RuntimeClipTextureFileEditor);
    PMR_FIELD(m_AnimatorTimeEditor);
    PMR_FIELD(m_TexelSize);
}

namespace
{

constexpr std::string_view k_BakeShader = "Editor/BakeModelHeightMask";
constexpr std::string_view k_HeightFactor = "_HeightFactor";
constexpr int k_DrawPass = 0;
constexpr int k_MaskPass = 1;
constexpr int k_RecordedSteps = 300;

/// Gives the bake's temporary targets back and draws to the screen again, however the bake ends: a clip texture
/// made at another size refuses the read.
struct BakeTargets
{
    // A copy would release the same two targets a second time.
    BakeTargets(const BakeTargets&) = delete;
    BakeTargets& operator=(const BakeTargets&) = delete;
    BakeTargets() = default;

    ~BakeTargets()
    {
        // Unbound first, so that neither target is still being drawn to when it is released.
        Graphics::SetRenderTarget(nullptr);
        RenderTexture::ReleaseTemporary(drawn);
        RenderTexture::ReleaseTemporary(masked);
    }

    Ref<RenderTexture> drawn;
    Ref<RenderTexture> masked;
};

} // namespace

void EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture::OnEnable()
{
    Generate();
}

void EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture::Generate()
{
    // Filled only while empty, so systems added under the object later are not picked up by
    // another call.
    if (m_ParticleSystem.empty())
    {
        m_ParticleSystem = GetComponentsInChildren<ParticleSystem>();
    }
    if (!m_SkinMeshRenderer)
    {
        return;
    }
    GenerateClipTexture(std::string(k_BakeShader));
    for (const Ref<ParticleSystem>& system : m_ParticleSystem)
    {
        if (system)
        {
            system->shape.texture = m_RuntimeClipTexture;
        }
    }
}

void EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture::GenerateClipTexture(const std::string& shaderName)
{
    if (!m_SkinMeshRenderer)
    {
        return;
    }
    m_Shader = Shader::Find(shaderName);
    if (!m_Material)
    {
        m_Material = New<Material>(m_Shader);
    }
    // Written on every bake because the material is kept, so a changed height would otherwise be
    // ignored.
    m_Material->SetFloat(k_HeightFactor, m_WorldHeight);
    if (!m_Mesh)
    {
        m_Mesh = New<Mesh>();
    }
    m_SkinMeshRenderer->BakeMesh(*m_Mesh); // Replaces what an earlier bake left.

    BakeTargets targets;
    targets.drawn = RenderTexture::GetTemporary(m_Width, m_Height, 0, RenderTextureFormat::ARGB32);
    Graphics::SetRenderTarget(targets.drawn);
    // The identity matrix leaves out the object's own placement: the mask is drawn in the baked
    // mesh's coordinates.
    Graphics::DrawMeshNow(m_Mesh, Matrix4x4::identity, m_Material, k_DrawPass);
    if (!m_RuntimeClipTexture)
    {
        m_RuntimeClipTexture = New<Texture2D>(m_Width, m_Height, TextureFormat::RGBA32, false);
        m_RuntimeClipTexture->wrapMode = TextureWrapMode::Clamp;
    }
    targets.masked = RenderTexture::GetTemporary(m_Width, m_Height, 0, RenderTextureFormat::ARGB32);
    Graphics::BlitNow(targets.drawn, targets.masked, m_Material, k_MaskPass);
    m_RuntimeClipTexture->ReadPixels(Rect(0.0f, 0.0f, static_cast<float>(m_Width), static_cast<float>(m_Height)), 0, 0);
    m_RuntimeClipTexture->Apply();
}

void EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture::BakeEditor()
{
    m_SkinMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
    // Clearing the reference makes `GenerateClipTexture` create a texture at the present width and
    // height, which it does only when none is held.
    if (m_RuntimeClipTexture)
    {
        DestroyImmediate(m_RuntimeClipTexture);
        m_RuntimeClipTexture = nullptr;
    }
    GenerateClipTexture(m_ShaderName);
}

void EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture::setAnimatorTimeEditor(float time)
{
    m_AnimatorTimeEditor = time;
    const Ref<Animator> animator = GetComponentInChildren<Animator>();
    if (!animator)
    {
        return;
    }
    animator->Rebind();
    AnimatorRecorder& recorder = animator->recorder();
    recorder.StartRecording(k_RecordedSteps);
    for (int step = 0; step < k_RecordedSteps; ++step)
    {
        animator->Update(0.0f);
    }
    recorder.StopRecording();
    // Playback opens only after recording is closed, and the pose must be evaluated before
    // playback stops; the zero step shows it without moving time on.
    recorder.StartPlayback();
    recorder.setPlaybackTime(time);
    animator->Update(0.0f);
    recorder.StopPlayback();
}

} // namespace Palomir::EffectSystem
