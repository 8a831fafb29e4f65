/*
 * Looks up hang points and variant groups by name, and writes material values to the cached
 * renderers. The hang point list starts with the authored entries, and FindAllHp extends it from
 * the hierarchy, using TryGetChildNode to detect names already taken. The active group index is
 * shared state that only the one-argument SetNodeGroupActive changes here. Both material setters
 * go through EditPropertyBlocks, which needs OnCreateFromSpawnPool to have run.
 */
#include "ActorSystem/Runtime/AttachmentBehavior/PmrAttachmentBehaviourAbstract.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"

#include <utility>

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrAttachmentBehaviourAbstract::Node)
{
    PMR_FIELD(nodeName);
    PMR_FIELD(node);
}

PMR_REFLECT(PmrAttachmentBehaviourAbstract::NamedNodeGroup)
{
    PMR_FIELD(name);
    PMR_FIELD(nodes);
}

PMR_REFLECT(PmrAttachmentBehaviourAbstract, RendererGroupBehaviour)
{
    PMR_FIELD(modelBounds);
    PMR_FIELD(modelBoundGroundOffset);
    PMR_FIELD(volume);
    PMR_FIELD(m_Roots);
    PMR_FIELD(engineObjectReferences);
    PMR_FIELD(jsonConfig);
    PMR_FIELD(m_AlphaProprtyName);
    PMR_FIELD(isSyncMainAnimtion);
    PMR_FIELD(isSyncMainFlip);
    PMR_FIELD(m_NamedNodeGroup);
}

namespace
{
constexpr std::string_view k_HangPointPrefix = "HP_";
constexpr std::string_view k_DefaultAlphaPropertyName = "_Alpha";
} // namespace

void PmrAttachmentBehaviourAbstract::NamedNodeGroup::SetActive(bool flag) const
{
    for (const Ref<SceneObject>& node : nodes)
    {
        if (node)
        {
            node->SetActive(flag);
        }
    }
}

void PmrAttachmentBehaviourAbstract::OnCreateFromSpawnPool(const Ref<IPooledAsset>&)
{
    CacheRenderers();
}

bool PmrAttachmentBehaviourAbstract::TryGetChildNode(std::string_view nodeName, Ref<Transform>& node)
{
    for (Node& root : m_Roots)
    {
        if (root.nodeName.empty() && root.node)
        {
            // The name is stored on the first search that reaches this entry, so renaming the node
            // afterwards does not change the name it is found by.
            root.nodeName = root.node->name();
        }
        if (root.nodeName == nodeName)
        {
            node = root.node;
            return true;
        }
    }
    node = nullptr;
    return false;
}

void PmrAttachmentBehaviourAbstract::FindAllHp()
{
    AddHangPointsBelow(*transform());
}

void PmrAttachmentBehaviourAbstract::AddHangPointsBelow(const Transform& parent)
{
    for (const Ref<Transform>& child : parent.children())
    {
        // The search also covers entries added during this walk. Of two descendants with the same
        // name the first in depth-first order wins, and a repeated walk adds no name twice.
        if (Ref<Transform> known;
            child->name().starts_with(k_HangPointPrefix) && !TryGetChildNode(child->name(), known))
        {
            m_Roots.push_back({child->name(), child});
        }
        // The walk goes on below every child, whether or not it matched, so hang points nested
        // under plain nodes or under other hang points are found too.
        AddHangPointsBelow(*child);
    }
}

void PmrAttachmentBehaviourAbstract::SetNodeGroupActive(std::string_view groupName)
{
    const int index = FindGroup(m_NamedNodeGroup, groupName);
    if (index == k_NoGroup || index == m_ActiveNamedNodeGroupIndex)
    {
        return;
    }
    const int formerIndex = std::exchange(m_ActiveNamedNodeGroupIndex, index);
    const NamedNodeGroup& shown = m_NamedNodeGroup[index];
    // The new group is shown before the former one is hidden, and shared nodes are left out of the
    // hiding, so they are never switched off in between. Going from nodes A and B to B and C
    // activates B and C, then deactivates only A.
    shown.SetActive(true);
    if (formerIndex == k_NoGroup)
    {
        return;
    }
    for (const Ref<SceneObject>& node : At(m_NamedNodeGroup, formerIndex).nodes)
    {
        if (node && !Contains(shown.nodes, node))
        {
            node->SetActive(false);
        }
    }
}

void PmrAttachmentBehaviourAbstract::SetNodeGroupActive(std::string_view groupName, bool active)
{
    if (const int index = FindGroup(m_NamedNodeGroup, groupName); index != k_NoGroup)
    {
        // The active index stays as it is, so the one-argument form still counts a group hidden
        // here as the active one and returns early for it.
        m_NamedNodeGroup[index].SetActive(active);
    }
}

void PmrAttachmentBehaviourAbstract::SetMaterialFloat(int pid, float value)
{
    EditPropertyBlocks([&](MaterialPropertyBlock& block) { block.SetFloat(pid, value); });
}

void PmrAttachmentBehaviourAbstract::SetMaterialColor(int pid, Color color)
{
    EditPropertyBlocks([&](MaterialPropertyBlock& block) { block.SetColor(pid, color); });
}

void PmrAttachmentBehaviourAbstract::EditPropertyBlocks(FunctionRef<void(MaterialPropertyBlock&)> edit)
{
    if (!m_MaterialPropertyBlock)
    {
        m_MaterialPropertyBlock = New<MaterialPropertyBlock>();
    }
    for (const Ref<Renderer>& renderer : *rendererGroup()->renderers())
    {
        // One block serves all renderers, and setting it replaces a renderer's whole block.
        // Reading the renderer's own values first keeps its other properties and stops those of
        // the previous renderer from carrying over.
        renderer->GetPropertyBlock(m_MaterialPropertyBlock);
        edit(*m_MaterialPropertyBlock);
        renderer->SetPropertyBlock(m_MaterialPropertyBlock);
    }
}

int PmrAttachmentBehaviourAbstract::alphaProprtyId()
{
    if (m_AlphaProprtyName.empty())
    {
        m_AlphaProprtyName = k_DefaultAlphaPropertyName;
    }
    // Zero marks an id not yet looked up. Once it is cached, a later change of the property name
    // has no effect.
    if (m_AlphaProprtyId == 0)
    {
        m_AlphaProprtyId = Shader::PropertyToID(m_AlphaProprtyName);
    }
    return m_AlphaProprtyId;
}

void PmrAttachmentBehaviourAbstract::OnDrawGizmosSelected()
{
    Gizmos::DrawWireCube(modelBounds.center, modelBounds.size());
}

} // namespace Palomir::ActorSystem
