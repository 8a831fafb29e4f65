/*
 * Swaps a renderer's materials for a height-clipped copy plus a dissolve material, drives the
 * dissolve each frame, and puts the earlier materials back. `EnableAddon` finds the renderer and
 * calls `Bind`, which records the materials to restore before replacing them. `Update` then writes
 * values from the normalized time until `DisableAddon` restores the list and lets go of the
 * renderer.
 */
#include "EffectSystem/Runtime/Motion/EM_HeightDissolveController.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "EffectSystem/Runtime/Motion/EM_RendererMotions.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EM_HeightDissolveController, EM_AddonBehaviour)
{
    PMR_FIELD(m_NodeName);
    PMR_FIELD(m_DissolveMaterial);
    PMR_FIELD(m_TargetParticleSystem);
    PMR_FIELD(m_ParticleSystemClipValueCurve);
    PMR_FIELD(m_NormalizeTime);
    PMR_FIELD(m_PropertyName);
    PMR_FIELD(m_PropertyValue);
}

namespace
{

constexpr std::string_view k_HeightClipKeyword = "ENABLE_HIGHTCLIP";
constexpr std::string_view k_CullProperty = "_Cull";
constexpr std::string_view k_ClipHeightTexture = "_ClipHeightTex";
constexpr int k_CullOff = 0;
constexpr int k_CullBack = 2;

struct SharedBlock
{
    Ref<MaterialPropertyBlock> block = New<MaterialPropertyBlock>();
};

} // namespace

const Ref<MaterialPropertyBlock>& EM_HeightDissolveController::s_SharedMaterialProperty()
{
    return Immortal<SharedBlock, EM_HeightDissolveController>().block;
}

Ref<Renderer> EM_HeightDissolveController::FindRenderer(IAddonEnableData& bindData) const
{
    // No name means the unit's main renderer; otherwise a renderer is searched for from the named
    // hard point down, and a hard point that is not found gives null.
    if (m_NodeName.empty())
    {
        return bindData.targetMainRenderer();
    }
    Ref<Transform> node;
    if (!bindData.GetHardPoint(m_NodeName, node, false, true) || !node)
    {
        return nullptr;
    }
    return node->GetComponentInChildren<Renderer>();
}

void EM_HeightDissolveController::EnableAddon(const Ref<IAddonEnableData>& bindData)
{
    // Cleared first so that a failed lookup leaves `Update` idle. A renderer bound earlier stays
    // recorded, so `DisableAddon` can still restore it.
    m_IsUpdating = false;
    const Ref<Renderer> renderer = bindData ? FindRenderer(*bindData) : nullptr;
    if (!renderer)
    {
        return;
    }
    m_TargetRenderer = renderer;
    // 0 stands for no property, and `Update` then skips the property block.
    m_PropertyID = m_PropertyName.empty() ? 0 : Shader::PropertyToID(m_PropertyName);
    Bind();
    m_IsUpdating = true;
}

void EM_HeightDissolveController::Bind()
{
    const Ref<Renderer>& renderer = m_TargetRenderer;
    if (const Ref<EM_OriginalAssets> originals = renderer->GetComponent<EM_OriginalAssets>())
    {
        m_OriginalMaterialArray = originals->sharedMaterials();
    }
    else
    {
        // A renderer that still wears a dissolve material from an earlier binding keeps only its own first one.
        m_OriginalMaterialArray = renderer->sharedMaterials();
        const Ref<Shader> dissolveShader = m_DissolveMaterial ? m_DissolveMaterial->shader : nullptr;
        for (const Ref<Material>& material : m_OriginalMaterialArray)
        {
            // {body, dissolve} is recorded as {body}; otherwise `DisableAddon` would put the
            // dissolve material back on.
            if (material && dissolveShader && material->shader == dissolveShader)
            {
                m_OriginalMaterialArray = {renderer->sharedMaterial()};
                // The assignment replaces the vector being looped over, so the loop must end here.
                break;
            }
        }
    }
    // Copied so that the keyword, culling and texture set below do not reach the shared material.
    const Ref<Material> own = renderer->sharedMaterial() ? renderer->sharedMaterial()->Copy() : New<Material>();
    renderer->setMaterials({own, m_DissolveMaterial});
    own->EnableKeyword(k_HeightClipKeyword);
    own->SetInt(k_CullProperty, k_CullOff);
    own->SetTexture(k_ClipHeightTexture,
                    m_DissolveMaterial ? m_DissolveMaterial->GetTexture(k_ClipHeightTexture) : nullptr);
}

void EM_HeightDissolveController::DisableAddon()
{
    m_IsUpdating = false;
    if (!m_TargetRenderer)
    {
        return;
    }
    // Undone while the bound material is still on; after the restore, `sharedMaterial` would be
    // one of the recorded originals.
    if (const Ref<Material> own = m_TargetRenderer->sharedMaterial())
    {
        own->SetInt(k_CullProperty, k_CullBack);
        own->SetTexture(k_ClipHeightTexture, nullptr);
        own->DisableKeyword(k_HeightClipKeyword);
    }
    m_TargetRenderer->setSharedMaterials(m_OriginalMaterialArray);
    m_TargetRenderer = nullptr;
}

void EM_HeightDissolveController::Update()
{
    if (!m_IsUpdating || !m_TargetRenderer)
    {
        return;
    }
    if (m_PropertyID != 0)
    {
        const Ref<MaterialPropertyBlock>& block = s_SharedMaterialProperty();
        // Read first so that values already in the renderer's block survive. A value of 2 at
        // normalized time 0.25 writes 0.5.
        m_TargetRenderer->GetPropertyBlock(block);
        block->SetFloat(m_PropertyID, m_PropertyValue * m_NormalizeTime);
        m_TargetRenderer->SetPropertyBlock(block);
    }
    if (m_TargetParticleSystem)
    {
        m_TargetParticleSystem->shape.textureClipThreshold = m_ParticleSystemClipValueCurve.Evaluate(m_NormalizeTime);
    }
}

} // namespace Palomir::EffectSystem
