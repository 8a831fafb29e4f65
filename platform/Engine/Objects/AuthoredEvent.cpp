/*
 * Raises an event by making the calls that content set up, in order, and then calling the
 * listeners that code added. A method is looked up by name on its target's type during the raise,
 * so a wrong name shows only then, and the calls after it still run. Only the authored calls are
 * described as a field.
 */
#include "Engine/Objects/AuthoredEvent.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"

namespace Engine
{

PMR_REFLECT(AuthoredCall)
{
    PMR_FIELD(target);
    PMR_FIELD(method);
}

PMR_REFLECT(AuthoredEvent)
{
    PMR_FIELD(m_Calls);
}

namespace
{

void Make(const AuthoredCall& call)
{
    const Type& type = call.target->GetType();
    // The empty span asks for the overload without parameters.
    if (const Method* method = type.GetMethod(call.method, std::span<const Type* const>()))
    {
        method->Invoke(call.target);
    }
    else
    {
        EngineLog::Error(Format("{0} describes no parameterless method '{1}'", type, call.method));
    }
}

} // namespace

AuthoredEvent& AuthoredEvent::operator+=(Action<> listener)
{
    m_Listeners += std::move(listener);
    return *this;
}

AuthoredEvent& AuthoredEvent::operator-=(const Action<>& listener)
{
    m_Listeners -= listener;
    return *this;
}

void AuthoredEvent::operator()() const
{
    // By index and by value: a call may reassign the event.
    for (std::size_t i = 0; i < m_Calls.size(); ++i)
    {
        if (m_Calls[i].target)
        {
            Make(AuthoredCall(m_Calls[i]));
        }
    }
    m_Listeners();
}

} // namespace Engine
