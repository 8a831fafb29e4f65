/*
 * Applies the listed material groups on enabling and only then notifies the main model, so that
 * its handler finds the new materials already on the renderers.
 */
#include "ActorSystem/Runtime/ModelBehahviour/PmrModelSetMaterialOnEnableBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrModelSetMaterialOnEnableBehaviour, Behaviour)
{
    PMR_FIELD(m_NamedMaterialGroup);
    PMR_FIELD(m_MainModelBehaviour);
}

void PmrModelSetMaterialOnEnableBehaviour::OnEnable()
{
    for (const auto& group : m_NamedMaterialGroup)
    {
        group.Setup();
    }
    if (m_MainModelBehaviour)
    {
        m_MainModelBehaviour->OnModelMaterialChanged();
    }
}

} // namespace Palomir::ActorSystem
