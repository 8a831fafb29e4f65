/*
 * Keeps a weak list of look-ups; entries whose look-up is gone compare equal to null and are swept
 * out only when another is added.
 */
#include "Core/Runtime/Objects/PmrManagedObjectLookup.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrManagedObjectLookupUpdateBehaviour, Behaviour)
{
    PMR_RUNTIME_FIELD(m_ObjectLookupList);
    PMR_RUNTIME_FIELD(m_TimePassed);
    PMR_RUNTIME_FIELD(m_DelayTime);
}

void PmrManagedObjectLookupUpdateBehaviour::Add(const Ref<IPmrManagedObjectLookup>& lookup)
{
    std::erase(m_ObjectLookupList, nullptr);
    m_ObjectLookupList.emplace_back(lookup);
}

} // namespace Palomir
