#pragma once

#include "ActorSystem/Runtime/ModelBehahviour/PmrModelAssetBehaviourAbstract.h"

namespace Palomir::ActorSystem
{

/// Puts materials on their renderers each time it is enabled, so that a node which is shown can bring its look along.
class PmrModelSetMaterialOnEnableBehaviour : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void OnEnable() override;

private:
    std::vector<PmrModelAssetBehaviourAbstract::NamedMaterialGroup> m_NamedMaterialGroup;
    Ref<PmrAttachmentBehaviourAbstract> m_MainModelBehaviour; ///< Is told afterwards; may be empty.
};

} // namespace Palomir::ActorSystem
