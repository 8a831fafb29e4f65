#include "Core/Runtime/References/PmrNamedEngineEventBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrNamedEngineEventBehaviour, Behaviour, IPmrNamedEngineEventGroup)
{
    PMR_FIELD(m_NamedEngineEvent);
}

void PmrNamedEngineEventBehaviour::InvokeNamedEngineEvent(std::string_view key)
{
    for (const PmrNamedEngineEvent& record : m_NamedEngineEvent)
    {
        if (record.name == key)
        {
            record.Invoke();
        }
    }
}

} // namespace Palomir
