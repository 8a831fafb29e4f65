/*
 * Switches a model's node and material groups, lends its child attachments to a body and passes
 * calls to its modifiers. BindHangNodes moves each child under a point of the body, and
 * OnDespawnToSpawnPool brings it back under this model before the base class handles the despawn.
 * Despawning and enabling both reach the modifiers through ForEachModifier.
 */
#include "ActorSystem/Runtime/ModelBehahviour/PmrModelAssetBehaviourAbstract.h"

#include "Base/Reflection/Reflect.h"

#include <utility>

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrHangNode)
{
    PMR_FIELD(name);
    PMR_FIELD(attachment);
}

PMR_REFLECT(PmrModelAssetBehaviourAbstract::NamedMaterialGroup)
{
    PMR_FIELD(name);
    PMR_FIELD(renderer);
    PMR_FIELD(materials);
}

PMR_REFLECT(PmrModelAssetBehaviourAbstract, PmrAttachmentBehaviourAbstract)
{
    PMR_FIELD(m_NamedMaterialGroup);
    PMR_FIELD(m_HangNodes);
}

void PmrModelAssetBehaviourAbstract::OnDespawnToSpawnPool()
{
    ForEachModifier([](AttachmentBehaviorRuntimeComponentBehaviour& modifier) { modifier.OnDespawnToSpawnPool(); });
    for (const PmrHangNode& hangNode : m_HangNodes)
    {
        // An attachment is destroyed with the body that it hangs on.
        if (hangNode.attachment)
        {
            // The local pose is kept here as in BindHangNodes, so hanging and returning do not
            // alter it.
            hangNode.attachment->transform()->SetParent(transform(), false);
        }
    }
    PmrAttachmentBehaviourAbstract::OnDespawnToSpawnPool();
}

void PmrModelAssetBehaviourAbstract::SetRenderGroupActive(std::string_view groupName)
{
    SetNodeGroupActive(groupName);
    SetMaterialGroupActive(groupName);
}

void PmrModelAssetBehaviourAbstract::SetRenderGroupActive(std::string_view groupName, bool active)
{
    // `active` concerns the node group alone; the material group is selected by name either way.
    SetNodeGroupActive(groupName, active);
    SetMaterialGroupActive(groupName);
}

void PmrModelAssetBehaviourAbstract::SetMaterialGroupActive(std::string_view groupName)
{
    if (SwitchGroup(m_NamedMaterialGroup, groupName, m_ActiveNamedMaterialGroupIndex))
    {
        OnModelMaterialChanged();
    }
}

void PmrModelAssetBehaviourAbstract::BindHangNodes(IHardPointFinder& hardPointFinder)
{
    for (const PmrHangNode& hangNode : m_HangNodes)
    {
        // One that is gone must not keep the others from hanging.
        if (!hangNode.attachment)
        {
            continue;
        }
        if (Ref<Transform> point; hardPointFinder.FindNode(hangNode.name, point, true, true))
        {
            hangNode.attachment->transform()->SetParent(point, false);
        }
        // Called once the parent is settled, so a child that binds its own hang nodes here is
        // already in place.
        hangNode.attachment->OnBindHangNodeFinish(hardPointFinder);
    }
}

void PmrModelAssetBehaviourAbstract::AddAttachmentBehaviorModifier(
    Ref<AttachmentBehaviorRuntimeComponentBehaviour> component)
{
    m_AttachmentBehaviorRuntimeComponents.push_back(std::move(component));
}

void PmrModelAssetBehaviourAbstract::SetAttachmentBehaviorModifierEnable(bool val)
{
    ForEachModifier([val](AttachmentBehaviorRuntimeComponentBehaviour& modifier) { modifier.SetEnable(val); });
}

void PmrModelAssetBehaviourAbstract::ForEachModifier(
    FunctionRef<void(AttachmentBehaviorRuntimeComponentBehaviour&)> call) const
{
    // By index, since a modifier may add another. It may also have destroyed itself.
    for (std::size_t index = 0; index < m_AttachmentBehaviorRuntimeComponents.size(); ++index)
    {
        // The element is copied, not referenced, because a modifier added during the call can make
        // the vector reallocate. The size is read again on each pass: if the first of two
        // modifiers adds a third, this same walk reaches it at index 2.
        if (const auto modifier = m_AttachmentBehaviorRuntimeComponents[index])
        {
            call(*modifier);
        }
    }
}

} // namespace Palomir::ActorSystem
