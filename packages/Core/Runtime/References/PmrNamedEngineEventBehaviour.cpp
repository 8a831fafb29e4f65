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
    // By index: a listener may change the records.
    for (size_t index = 0; index < m_NamedEngineEvent.size(); ++index)
    {
        if (m_NamedEngineEvent[index].name == key)
        {
            const PmrNamedEngineEvent record = m_NamedEngineEvent[index];
            record.Invoke();
        }
    }
}

} // namespace Palomir
