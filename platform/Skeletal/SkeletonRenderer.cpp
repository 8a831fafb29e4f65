/*
 * Makes a skeleton from its data asset and hands the atlas materials to a mesh renderer. Awake
 * prepares both, and skeleton() initialises on demand for callers that come earlier. LateUpdate
 * sets the materials anew each time, so a list set elsewhere lasts only until then.
 */
#include "Skeletal/SkeletonRenderer.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(SkeletonRenderer, Behaviour)
{
    PMR_FIELD(skeletonDataAsset);
    PMR_FIELD(initialSkinName);
}

void SkeletonRenderer::Initialize(bool overwrite)
{
    if (isValid() && !overwrite)
    {
        return;
    }
    // A new skeleton starts with its default scale, so an earlier flip is lost on overwriting.
    m_Skeleton = skeletonDataAsset ? New<Skeleton>(skeletonDataAsset) : nullptr;
    if (m_Skeleton && !initialSkinName.empty())
    {
        m_Skeleton->SetSkin(initialSkinName);
    }
}

const Ref<Skeleton>& SkeletonRenderer::skeleton()
{
    Initialize(false);
    return m_Skeleton;
}

void SkeletonRenderer::ClearState()
{
    meshRenderer()->setSharedMaterials({});
}

void SkeletonRenderer::SetPropertyBlockColor(Color color)
{
    if (!m_PropertyBlock)
    {
        m_PropertyBlock = New<MaterialPropertyBlock>();
    }
    // Starts from the block that the renderer has now, because the whole block is set back after
    // the colour is changed.
    meshRenderer()->GetPropertyBlock(m_PropertyBlock);
    m_PropertyBlock->SetColor("_Color", color);
    meshRenderer()->SetPropertyBlock(m_PropertyBlock);
}

void SkeletonRenderer::ClearPropertyBlock()
{
    meshRenderer()->SetPropertyBlock(nullptr);
}

void SkeletonRenderer::SetFlipped(bool isFlipped)
{
    if (skeleton())
    {
        // Sets the factor instead of negating it, so repeating a call changes nothing.
        m_Skeleton->scale.x = isFlipped ? -1.0f : 1.0f;
    }
}

void SkeletonRenderer::Awake()
{
    // Called for its effect: it finds or adds the mesh renderer.
    meshRenderer();
    Initialize(false);
}

void SkeletonRenderer::LateUpdate()
{
    if (!isValid())
    {
        return;
    }
    m_Materials.clear();
    for (const Ref<SkeletonAtlasAsset>& atlas : m_Skeleton->data()->atlasAssets)
    {
        for (const Ref<Material>& material : atlas->materials)
        {
            // The material is its own default, so one without an override is used as it is.
            m_Materials.push_back(customMaterialOverride.GetOrDefault(material, material));
        }
    }
    meshRenderer()->setSharedMaterials(m_Materials);
}

const Ref<MeshRenderer>& SkeletonRenderer::meshRenderer()
{
    if (!m_MeshRenderer)
    {
        m_MeshRenderer = GetOrAddComponent<MeshRenderer>();
    }
    return m_MeshRenderer;
}

} // namespace Engine
