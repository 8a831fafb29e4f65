#pragma once

#include "Base/Reflection/Members.h"

#include <string>

namespace Palomir
{

/// Where a debugger node's value is read and written. Lists, maps and records are values here, so an accessor into
/// one of them writes the changed value back through the accessor of what holds it: a change reaches the live object.
class IValueAccessor : public virtual Object
{
public:
    virtual Value GetValue() = 0;
    virtual void SetValue(const Value& value) = 0;
};

/// A text of its own, read only.
class NoneValueAccessor : public IValueAccessor
{
public:
    explicit NoneValueAccessor(std::string stringValue) : m_StringValue(std::move(stringValue)) {}
    Value GetValue() override { return Value(m_StringValue); }
    /// Raises `NotImplementedError`.
    void SetValue(const Value& value) override;

private:
    std::string m_StringValue;
};

/// A value of its own, read only: temporary nodes, placeholders and dictionary keys.
class ReadOnlyDirectValueAccessor : public IValueAccessor
{
public:
    explicit ReadOnlyDirectValueAccessor(Value objectValue) : m_ObjectValue(std::move(objectValue)) {}
    Value GetValue() override { return m_ObjectValue; }
    /// Raises `NotImplementedError`.
    void SetValue(const Value& value) override;

private:
    Value m_ObjectValue;
};

/// The value under one key of a map; none, and no change, when the key is missing.
class DictionaryValueAccessor : public IValueAccessor
{
public:
    DictionaryValueAccessor(Value container, Value objectKey, Ref<IValueAccessor> containerAccessor);
    Value GetValue() override;
    void SetValue(const Value& value) override;

private:
    Value m_ObjectKey;
    Value m_Container;
    Ref<IValueAccessor> m_ContainerAccessor;
};

/// One item of a list; none, and no change, outside it.
class ArrayValueAccessor : public IValueAccessor
{
public:
    ArrayValueAccessor(Value container, int index, Ref<IValueAccessor> containerAccessor);
    Value GetValue() override;
    void SetValue(const Value& value) override;

private:
    int m_Index;
    Value m_Container;
    Ref<IValueAccessor> m_ContainerAccessor;
};

/// A field of an owner; a static field needs none. An instance field reads as none without an owner, and raises
/// `NullReferenceError` "<owner name> is null" when written without one.
class FieldValueAccessor : public IValueAccessor
{
public:
    FieldValueAccessor(Value ownerObject, std::string ownerName, const Field& fieldInfo,
                       Ref<IValueAccessor> ownerAccessor);
    Value GetValue() override;
    void SetValue(const Value& value) override;

private:
    const Field* m_FieldInfo;
    Value m_OwnerObject;
    std::string m_OwnerName;
    Ref<IValueAccessor> m_OwnerAccessor;
};

/// A property of an owner, as `FieldValueAccessor` is for a field. Its getter runs at each read.
class PropertyAccessor : public IValueAccessor
{
public:
    PropertyAccessor(Value ownerObject, std::string ownerName, const Property& propertyInfo,
                     Ref<IValueAccessor> ownerAccessor);
    Value GetValue() override;
    void SetValue(const Value& value) override;

private:
    const Property* m_PropertyInfo;
    std::string m_OwnerName;
    Value m_OwnerObject;
    Ref<IValueAccessor> m_OwnerAccessor;
};

/// Makes the accessors. `ownerAccessor` is that of what holds the container or owner, for writing back.
class ValueAccessorFactory
{
public:
    static Ref<IValueAccessor> Create(Value value);
    static Ref<IValueAccessor> Create(const Value& dictionary, const Value& key, Ref<IValueAccessor> ownerAccessor);
    static Ref<IValueAccessor> Create(const Value& list, int index, Ref<IValueAccessor> ownerAccessor);
    static Ref<IValueAccessor> Create(std::string name);
    static Ref<IValueAccessor> Create(const Value& owner, std::string ownerName, const Field& field,
                                      Ref<IValueAccessor> ownerAccessor);
    static Ref<IValueAccessor> Create(const Value& owner, std::string ownerName, const Property& property,
                                      Ref<IValueAccessor> ownerAccessor);
};

} // namespace Palomir
