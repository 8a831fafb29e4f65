/*
 * Gives uniform read and write access to one place in a reflected object graph: a map entry, a
 * list item, a field, a property or a fixed value. A writable accessor changes the container or
 * owner it holds, then passes that to the accessor one level up, so a change climbs until it
 * reaches an owner that is an object. Reads stay on one level and don't consult the accessor
 * above. The factory overloads pick the accessor class from the argument types.
 */
#include "Core/Runtime/ReflectionDebugger/ValueAccessors.h"

#include "Base/Errors.h"
#include "Base/Reflection/Containers.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/ReflectionDebugger/ReflectionUtility.h"

namespace Palomir
{
namespace
{

/// An owner that is a value (a record, a list, a map) was changed in a copy: write the copy back where it came from.
void WriteBack(const Value& owner, const Ref<IValueAccessor>& ownerAccessor)
{
    // An owner with an object behind it was changed in place, so the climb ends there. Otherwise
    // the next accessor repeats the step: setting item 2 of a list inside a record inside an
    // object changes the list, sets it in the record, then sets the record in the object's field,
    // and stops. With no accessor above, the change stays in the held value.
    if (!owner.object() && ownerAccessor)
    {
        ownerAccessor->SetValue(owner);
    }
}

} // namespace

void NoneValueAccessor::SetValue(const Value&)
{
    throw NotImplementedError("The value cannot be set: " + m_StringValue);
}

void ReadOnlyDirectValueAccessor::SetValue(const Value&)
{
    throw NotImplementedError("The value cannot be set");
}

DictionaryValueAccessor::DictionaryValueAccessor(Value container, Value objectKey,
                                                 Ref<IValueAccessor> containerAccessor)
    : m_ObjectKey(std::move(objectKey)),
      m_Container(std::move(container)),
      m_ContainerAccessor(std::move(containerAccessor))
{
}

Value DictionaryValueAccessor::GetValue()
{
    // A missing key and a key that holds an empty value read the same here.
    return FindMapValue(m_Container, m_ObjectKey).value_or(Value());
}

void DictionaryValueAccessor::SetValue(const Value& value)
{
    // Setting can replace an entry but never adds one, so an accessor whose key has gone from its
    // map leaves the map as it is.
    if (!FindMapValue(m_Container, m_ObjectKey))
    {
        return;
    }
    SetMapValue(m_Container, m_ObjectKey, value);
    // This must follow the change, since the held map itself is what gets handed upwards.
    WriteBack(m_Container, m_ContainerAccessor);
}

ArrayValueAccessor::ArrayValueAccessor(Value container, int index, Ref<IValueAccessor> containerAccessor)
    : m_Index(index), m_Container(std::move(container)), m_ContainerAccessor(std::move(containerAccessor))
{
}

Value ArrayValueAccessor::GetValue()
{
    // The sign is tested before the cast, which would turn -1 into the largest size_t. With three
    // items, indexes 0 to 2 pass.
    if (m_Index < 0 || static_cast<std::size_t>(m_Index) >= ContainerCount(m_Container))
    {
        return {};
    }
    return GetListItem(m_Container, static_cast<std::size_t>(m_Index));
}

void ArrayValueAccessor::SetValue(const Value& value)
{
    if (m_Index < 0 || static_cast<std::size_t>(m_Index) >= ContainerCount(m_Container))
    {
        return;
    }
    SetListItem(m_Container, static_cast<std::size_t>(m_Index), value);
    WriteBack(m_Container, m_ContainerAccessor);
}

// Only the address of `fieldInfo` is kept, so the field description must outlive the accessor.
FieldValueAccessor::FieldValueAccessor(Value ownerObject, std::string ownerName, const Field& fieldInfo,
                                       Ref<IValueAccessor> ownerAccessor)
    : m_FieldInfo(&fieldInfo),
      m_OwnerObject(std::move(ownerObject)),
      m_OwnerName(std::move(ownerName)),
      m_OwnerAccessor(std::move(ownerAccessor))
{
}

Value FieldValueAccessor::GetValue()
{
    // The static test comes before the owner test, so a static field can be read through an
    // accessor with an empty owner.
    if (ReflectionUtils::IsStatic(*m_FieldInfo))
    {
        return m_FieldInfo->GetValue(Value());
    }
    return m_OwnerObject.hasValue() ? m_FieldInfo->GetValue(m_OwnerObject) : Value();
}

void FieldValueAccessor::SetValue(const Value& value)
{
    if (ReflectionUtils::IsStatic(*m_FieldInfo))
    {
        m_FieldInfo->SetValue(Value(), value);
        // No owner was changed, so there is nothing to write back.
        return;
    }
    if (!m_OwnerObject.hasValue())
    {
        throw NullReferenceError(Format("{0} is null", m_OwnerName));
    }
    m_FieldInfo->SetValue(m_OwnerObject, value);
    WriteBack(m_OwnerObject, m_OwnerAccessor);
}

// The property description is held by address too and must outlive the accessor.
PropertyAccessor::PropertyAccessor(Value ownerObject, std::string ownerName, const Property& propertyInfo,
                                   Ref<IValueAccessor> ownerAccessor)
    : m_PropertyInfo(&propertyInfo),
      m_OwnerName(std::move(ownerName)),
      m_OwnerObject(std::move(ownerObject)),
      m_OwnerAccessor(std::move(ownerAccessor))
{
}

Value PropertyAccessor::GetValue()
{
    if (ReflectionUtils::IsStatic(*m_PropertyInfo))
    {
        return m_PropertyInfo->GetValue(Value());
    }
    return m_OwnerObject.hasValue() ? m_PropertyInfo->GetValue(m_OwnerObject) : Value();
}

void PropertyAccessor::SetValue(const Value& value)
{
    if (ReflectionUtils::IsStatic(*m_PropertyInfo))
    {
        m_PropertyInfo->SetValue(Value(), value);
        return;
    }
    if (!m_OwnerObject.hasValue())
    {
        throw NullReferenceError(Format("{0} is null", m_OwnerName));
    }
    m_PropertyInfo->SetValue(m_OwnerObject, value);
    // A setter that ran on a record changed only the held value. If that record is itself reached
    // through a property, this runs that property's setter as well.
    WriteBack(m_OwnerObject, m_OwnerAccessor);
}

// A `Value` that holds a string comes here, while a plain `std::string` picks the text overload.
Ref<IValueAccessor> ValueAccessorFactory::Create(Value value)
{
    return New<ReadOnlyDirectValueAccessor>(std::move(value));
}

Ref<IValueAccessor> ValueAccessorFactory::Create(const Value& dictionary, const Value& key,
                                                 Ref<IValueAccessor> ownerAccessor)
{
    return New<DictionaryValueAccessor>(dictionary, key, std::move(ownerAccessor));
}

// An `int` as second argument selects a list item. To look up an integer key in a map, wrap it in
// a `Value` first.
Ref<IValueAccessor> ValueAccessorFactory::Create(const Value& list, int index, Ref<IValueAccessor> ownerAccessor)
{
    return New<ArrayValueAccessor>(list, index, std::move(ownerAccessor));
}

Ref<IValueAccessor> ValueAccessorFactory::Create(std::string name)
{
    return New<NoneValueAccessor>(std::move(name));
}

Ref<IValueAccessor> ValueAccessorFactory::Create(const Value& owner, std::string ownerName, const Field& field,
                                                 Ref<IValueAccessor> ownerAccessor)
{
    return New<FieldValueAccessor>(owner, std::move(ownerName), field, std::move(ownerAccessor));
}

Ref<IValueAccessor> ValueAccessorFactory::Create(const Value& owner, std::string ownerName, const Property& property,
                                                 Ref<IValueAccessor> ownerAccessor)
{
    return New<PropertyAccessor>(owner, std::move(ownerName), property, std::move(ownerAccessor));
}

} // namespace Palomir
