/*
 * Exposes a record's name and event to reflection, and searches a group in list order for the one
 * to fire.
 */
#include "Core/Runtime/SceneObjects/PmrNamedEngineEvent.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrNamedEngineEvent)
{
    PMR_FIELD(name);
    PMR_FIELD(engineEvent);
}

void PmrNamedEngineEventUtils::InvokeNamedEngineEvent(Ref<IPmrNamedEngineEventGroup> self,
                                                      std::string_view functionName)
{
    for (const PmrNamedEngineEvent& record : self->namedEngineEvent())
    {
        if (functionName.empty() || record.name == functionName)
        {
            record.Invoke();
            // Leaving at once means the list isn't touched after the handlers ran.
            return;
        }
    }
}

} // namespace Palomir
