#pragma once

#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonAnimationAssetBehaviour.h"

namespace Palomir::ActorSystem
{

/// Puts skins on their renderers each time it is enabled, so that a node which is shown can bring its look along.
class PmrSkeletonSetSkinOnEnableBehaviour : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void OnEnable() override;

private:
    std::vector<PmrSkeletonAnimationAssetBehaviour::NamedSkinGroup> m_NamedSkinGroup;
    Ref<PmrAttachmentBehaviourAbstract> m_MainModelBehaviour; ///< Is told afterwards; may be empty.
};

} // namespace Palomir::ActorSystem
