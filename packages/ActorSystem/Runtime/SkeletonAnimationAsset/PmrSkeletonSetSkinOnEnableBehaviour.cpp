/*
 * Applies a list of skins on enabling, and then notifies the model behaviour once, after the last
 * of them, so that it sees the finished look.
 */
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonSetSkinOnEnableBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrSkeletonSetSkinOnEnableBehaviour, Behaviour)
{
    PMR_FIELD(m_NamedSkinGroup);
    PMR_FIELD(m_MainModelBehaviour);
}

void PmrSkeletonSetSkinOnEnableBehaviour::OnEnable()
{
    for (const auto& group : m_NamedSkinGroup)
    {
        // A skin that its skeleton lacks raises here, and the model is then not told.
        group.Setup();
    }
    if (m_MainModelBehaviour)
    {
        m_MainModelBehaviour->OnSkeletonSkinChanged();
    }
}

} // namespace Palomir::ActorSystem
