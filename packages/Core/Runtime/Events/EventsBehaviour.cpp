/*
 * Describes the behaviour to reflection and reads both names from the target's runtime type on
 * each call, so they follow a change of target.
 */
#include "Core/Runtime/Events/EventsBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::Events
{

PMR_REFLECT(EventsBehaviour, Behaviour)
{
    PMR_RUNTIME_FIELD(targetBehaviour);
}

std::string EventsBehaviour::typeName() const
{
    return targetBehaviour ? targetBehaviour->GetType().name() : std::string();
}

std::string EventsBehaviour::typeFullName() const
{
    return targetBehaviour ? targetBehaviour->GetType().fullName() : std::string();
}

} // namespace Palomir::Events
