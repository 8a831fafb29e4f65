/*
 * Holds the two failure paths of an event wrap that do not depend on the message type, so the
 * template need not repeat them. Both end by throwing.
 */
#include "Core/Runtime/Events/PmrEventWrap.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

namespace Palomir
{

Ref<Events::IUnRegister> PmrEventWrapBase::Register(Action<> /*action*/)
{
    throw NotImplementedError("A listener must take the message type of its event.");
}

void PmrEventWrapBase::RaiseTypeMismatch(std::string_view eventId, const Type& inputType) const
{
    throw Error(Format("[RegisterEvent] Type Mismatch evtId={0} registered={1} input={2}", eventId,
                       m_MessageType.name(), inputType.name()));
}

} // namespace Palomir
