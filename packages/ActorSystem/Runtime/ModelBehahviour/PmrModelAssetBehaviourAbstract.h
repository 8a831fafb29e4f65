#pragma once

#include "ActorSystem/Runtime/AttachmentBehavior/AttachmentBehaviorRuntimeComponentBehaviour.h"
#include "ActorSystem/Runtime/AttachmentBehavior/PmrAttachmentBehaviourAbstract.h"

#include <concepts>

namespace Palomir::ActorSystem
{

class PmrModelAssetBehaviourAbstract;

/// Finds the points that attachments hang on; the game's body implements it. With `findAll` it searches the whole body,
/// and with `logError` it reports a miss.
class IHardPointFinder : public virtual Object
{
public:
    virtual bool FindNode(std::string_view name, Ref<Transform>& node, bool findAll, bool logError) = 0;
    virtual bool FindBone(std::string_view name, Ref<Transform>& node, bool findAll, bool logError) = 0;
};

/// A child attachment of a template, and the name of the hard point that it hangs on.
struct PmrHangNode
{
    std::string name;
    Ref<PmrModelAssetBehaviourAbstract> attachment;
};

/// The base of the component on the root of a 3D model. To the attachment base it adds named sets of materials, child
/// attachments that it lends to a body until the next despawn, and the game's modifiers.
class PmrModelAssetBehaviourAbstract : public PmrAttachmentBehaviourAbstract
{
    PMR_DESCRIBED;

public:
    /// One variant's materials for one renderer.
    struct NamedMaterialGroup
    {
        /// Makes them the renderer's shared materials.
        void Setup() const { renderer->setSharedMaterials(materials); }

        std::string name;
        Ref<Renderer> renderer;
        std::vector<Ref<Material>> materials;
    };

    void OnRespawnFromSpawnPool() override {}

    /// Tells the modifiers, and takes the child attachments back.
    void OnDespawnToSpawnPool() override;

    void OnModelMaterialChanged() override {}
    void OnSkeletonSkinChanged() override {}

    void SetRenderGroupActive(std::string_view groupName) override;
    void SetRenderGroupActive(std::string_view groupName, bool active) override;

    /// Calls `OnModelMaterialChanged` when it changes something.
    virtual void SetMaterialGroupActive(std::string_view groupName);

    /// Hangs each child attachment on its hard point, with its local pose; one whose point is missing stays.
    virtual void BindHangNodes(IHardPointFinder& hardPointFinder);

    /// The first modifier that is a `T`, or else a new component, which is no modifier until it is added as one.
    template <std::derived_from<AttachmentBehaviorRuntimeComponentBehaviour> T>
    Ref<T> GetAttachmentBehaviorModifier()
    {
        for (const auto& component : m_AttachmentBehaviorRuntimeComponents)
        {
            if (Ref<T> match = component.template As<T>())
            {
                return match;
            }
        }
        return AddComponent<T>();
    }

    void AddAttachmentBehaviorModifier(Ref<AttachmentBehaviorRuntimeComponentBehaviour> component);
    void SetAttachmentBehaviorModifierEnable(bool val);

protected:
    /// Called on a child attachment, whether or not its point was found. One with hang nodes of its own binds them
    /// here.
    virtual void OnBindHangNodeFinish(IHardPointFinder& hardPointFinder) {}

    std::vector<NamedMaterialGroup> m_NamedMaterialGroup;
    int m_ActiveNamedMaterialGroupIndex = k_NoGroup;
    std::vector<Ref<AttachmentBehaviorRuntimeComponentBehaviour>> m_AttachmentBehaviorRuntimeComponents;

private:
    void ForEachModifier(FunctionRef<void(AttachmentBehaviorRuntimeComponentBehaviour&)> call) const;

    std::vector<PmrHangNode> m_HangNodes;
};

} // namespace Palomir::ActorSystem
