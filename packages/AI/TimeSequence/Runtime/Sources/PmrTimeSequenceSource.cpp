/*
 * Registers the event keys and config declared in this class, plus the length and speed it
 * inherits.
 */
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceSource.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/JsonData/PmrJsonConfig.h"

namespace Palomir
{

PMR_REFLECT(PmrTimeSequenceSource)
{
    PMR_FIELD(eventName);
    PMR_FIELD(eventId);
    PMR_FIELD(fullDuration);
    PMR_FIELD(speed);
    PMR_FIELD(m_JsonConfig);
}

} // namespace Palomir
