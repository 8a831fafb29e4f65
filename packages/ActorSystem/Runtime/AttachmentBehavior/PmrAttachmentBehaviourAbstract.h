#pragma once

#include "ActorSystem/Runtime/AttachmentBehavior/NamedGroups.h"
#include "Core/Runtime/Animator/StateMachineEvents.h"
#include "Core/Runtime/JsonData/PmrJsonConfig.h"
#include "Core/Runtime/References/PmrEngineObjectReference.h"
#include "PoolSystem/Runtime/Renderers/RendererGroupBehaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir::ActorSystem
{

/// The base of the component on the root of a pooled body or attachment. It caches the template's renderers, names its
/// hang points and switches between its variants. The variant that is switched in survives a despawn, and an unknown
/// group name changes nothing.
class PmrAttachmentBehaviourAbstract : public RendererGroupBehaviour
{
    PMR_DESCRIBED;

public:
    /// A hang point.
    struct Node
    {
        std::string nodeName; ///< When empty, the node's own name.
        Ref<Transform> node;
    };

    /// The scene objects of one variant.
    struct NamedNodeGroup
    {
        /// Nodes that are gone are skipped.
        void SetActive(bool flag) const;

        std::string name;
        std::vector<Ref<SceneObject>> nodes;
    };

    /// Caches the renderers. An override calls this.
    void OnCreateFromSpawnPool(const Ref<IPooledAsset>& pooledAsset) override;
    void OnRespawnFromSpawnPool() override = 0;

    virtual void OnModelMaterialChanged() = 0;
    virtual void OnSkeletonSkinChanged() = 0;

    /// Both switch the node group of that name as `SetNodeGroupActive` does, and then switch in the look of that name,
    /// even where `active` is false.
    virtual void SetRenderGroupActive(std::string_view groupName) = 0;
    virtual void SetRenderGroupActive(std::string_view groupName, bool active) = 0;

    /// Where the body's animation events go, until the next despawn.
    virtual void SetStateMachineEventAction(const Ref<IStateMachineEventAction>& action) = 0;

    /// Finds the first hang point of that name; when there is none, `node` becomes empty.
    bool TryGetChildNode(std::string_view nodeName, Ref<Transform>& node);

    /// Adds every descendant whose name begins with "HP_" as a hang point, unless that name is taken.
    void FindAllHp();

    /// Shows the group in place of the one that was last shown this way. A node that is in both stays shown.
    void SetNodeGroupActive(std::string_view groupName);

    /// Shows or hides the group, whatever the other form has done or will do.
    void SetNodeGroupActive(std::string_view groupName, bool active);

    /// These two set one value in the property block of each renderer. They raise `NullReferenceError` until the
    /// renderers have been cached.
    void SetMaterialFloat(int pid, float value);
    void SetMaterialColor(int pid, Color color);

    /// The id of the material property that carries transparency; "_Alpha" unless another is authored.
    int alphaProprtyId();

    /// The rest is authored for the game code.
    std::vector<PmrEngineObjectReference> engineObjectReferences;
    std::vector<Ref<PmrJsonConfig>> jsonConfig;
    Bounds modelBounds;
    float modelBoundGroundOffset = 0.0f;
    float volume = 1.0f;
    bool isSyncMainAnimtion = false; ///< It should play what the main body plays.
    bool isSyncMainFlip = false;     ///< It should flip with the main body.

protected:
    void OnDrawGizmosSelected() override;

    std::string m_AlphaProprtyName;
    std::vector<NamedNodeGroup> m_NamedNodeGroup;
    int m_ActiveNamedNodeGroupIndex = k_NoGroup;

private:
    void AddHangPointsBelow(const Transform& parent);
    void EditPropertyBlocks(FunctionRef<void(MaterialPropertyBlock&)> edit);

    std::vector<Node> m_Roots;
    int m_AlphaProprtyId = 0;
    Ref<MaterialPropertyBlock> m_MaterialPropertyBlock;
};

} // namespace Palomir::ActorSystem
