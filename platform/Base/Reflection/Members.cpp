/*
 * Gives access to described fields, methods and properties through boxed values. `SelfIn` turns
 * the target into the address of the declaring type's part, and fields and methods work on that
 * address. Properties go through their getter and setter methods, so they get the same checks.
 */
#include "Base/Reflection/Members.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

namespace Engine
{

PMR_REFLECT_FLAGS(BindingFlags, Default, DeclaredOnly, Instance, Static, Public, NonPublic);

Member& Member::Public()
{
    isPublic = true;
    return *this;
}

Member& Member::NonPublic()
{
    isPublic = false;
    return *this;
}

// Needs one flag of each pair: `Instance` with `Public` finds a public instance member, but
// `Public` alone finds nothing.
bool Member::Matches(BindingFlags flags) const
{
    return HasFlag(flags, isStatic ? BindingFlags::Static : BindingFlags::Instance) &&
           HasFlag(flags, isPublic ? BindingFlags::Public : BindingFlags::NonPublic);
}

// Null is the valid result for a static member, whose target is ignored. For others a null address
// means that the target is not of the declaring type, and raises.
void* Member::SelfIn(const Value& target) const
{
    if (isStatic)
    {
        return nullptr;
    }
    if (!target.hasValue())
    {
        throw NullReferenceError(Format("{0}.{1} needs a target", *declaringType, name));
    }

    void* self = nullptr;
    if (declaringType->kind() == TypeKind::Class)
    {
        self = declaringType->shape().fromObject(target.object().Get());
    }
    else
    {
        // A boxed record is addressed inside its box, so a write through this pointer changes the
        // box's content.
        self = target.type()->Upcast(const_cast<void*>(target.data()), *declaringType);
    }
    if (self == nullptr)
    {
        throw CastError(Format("{0} has no member {1}.{2}", *target.type(), *declaringType, name));
    }
    return self;
}

Value Field::GetValue(const Value& target) const
{
    if (type->shape().box == nullptr)
    {
        throw InvalidOperationError(Format("{0}.{1} cannot be copied", *declaringType, name));
    }
    return type->shape().box(address(SelfIn(target)));
}

void Field::SetValue(Value& target, const Value& value) const
{
    if (type->shape().unbox == nullptr)
    {
        throw InvalidOperationError(Format("{0}.{1} cannot be assigned", *declaringType, name));
    }
    type->shape().unbox(value, address(SelfIn(target)));
}

Value Method::Invoke(const Value& target, std::span<const Value> arguments) const
{
    if (arguments.size() != parameterTypes.size())
    {
        throw ArgumentError(Format("{0}.{1} takes {2} arguments, not {3}", *declaringType, name, parameterTypes.size(),
                                   arguments.size()));
    }
    // Holds a count over the call, so that a method which drops the last other reference to its
    // object does not end it while running.
    const Ref<Object> held = target.object();
    return invoker(SelfIn(target), arguments);
}

Value Property::GetValue(const Value& target) const
{
    return getter.Invoke(target);
}

void Property::SetValue(Value& target, const Value& value) const
{
    if (!setter)
    {
        throw InvalidOperationError(Format("{0}.{1} is read-only", *declaringType, name));
    }
    // Passes the one value as a span of length 1, without copying it.
    setter->Invoke(target, {&value, 1});
}

} // namespace Engine
