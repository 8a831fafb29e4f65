/*
 * Carries out an authored call by finding its member by name at the time of the call. Invoke
 * checks the target, lets FindCallee resolve the name, then passes nothing, the event's arguments
 * or one value parsed from text.
 */
#include "Engine/Objects/EngineEvent.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

namespace Engine
{

PMR_REFLECT(AuthoredCall)
{
    PMR_FIELD(target);
    PMR_FIELD(method);
    PMR_FIELD(argument);
}

namespace
{

const Method& FindCallee(const Type& type, std::string_view name)
{
    if (const Method* method = type.GetMethod(name))
    {
        return *method;
    }
    // A method wins over a property of the same name; a property without a setter ends in the
    // error.
    if (const Property* property = type.GetProperty(name); property != nullptr && property->setter)
    {
        return *property->setter;
    }
    throw InvalidOperationError(Format("{0} describes no method or settable property {1}.", type, name));
}

} // namespace

void AuthoredCall::Invoke(std::span<const Value> eventArguments) const
{
    if (!target)
    {
        return;
    }
    const Method& callee = FindCallee(target->GetType(), method);
    // Text stored for a callee without parameters is ignored, not parsed.
    if (callee.parameterTypes.empty() || !argument)
    {
        callee.Invoke(target, callee.parameterTypes.empty() ? std::span<const Value>() : eventArguments);
        return;
    }
    const std::optional<Value> value = callee.parameterTypes.front()->FromText(*argument);
    if (!value)
    {
        throw FormatError(Format("\"{0}\" is no argument for {1}.", *argument, method));
    }
    callee.Invoke(target, {&*value, 1});
}

} // namespace Engine
