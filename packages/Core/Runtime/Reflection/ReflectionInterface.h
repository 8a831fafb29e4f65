#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Reflection/Type.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir::Reflection
{

/// Reads, writes and calls members by name, remembering what it finds. A missing member is logged as a warning, and
/// then a read gives nothing and a write does nothing. For a static member the source object is ignored.
class ReflectionInterface
{
public:
    /// The members of one type that have been asked for; it lasts for the run. Members are remembered by name alone,
    /// so flags count only until a name is found.
    class ReflectionTypeCache
    {
    public:
        explicit ReflectionTypeCache(const Type& describedType) : type(&describedType) {}

        const Field* GetField(std::string_view fieldName, BindingFlags bindingFlags);
        const Property* GetProperty(std::string_view propertyName, BindingFlags bindingFlags);
        const Method* GetMethod(std::string_view methodName, BindingFlags bindingFlags);

        /// The public method with exactly these parameters; `parameterArray` alternates type names and values.
        const Method* GetMethod(std::string_view methodName, std::span<const Value> parameterArray) const;

        /// These two keep the list that their first call's flags gave.
        const std::vector<const Field*>& GetFields(BindingFlags bindingFlags);
        const std::vector<const Property*>& GetProperties(BindingFlags bindingFlags);

        const Type* type;

    private:
        HashMap<std::string, const Field*> m_CacheFieldInfo;
        HashMap<std::string, const Property*> m_CachePropertyInfo;
        HashMap<std::string, const Method*> m_CacheMethodInfo;
        std::optional<std::vector<const Field*>> m_CacheFieldInfoArray;
        std::optional<std::vector<const Property*>> m_CachePropertyInfoArray;
    };

    /// A parameter that takes a type in any of three ways: by name, as itself, or by its record.
    class TypeArgument
    {
    public:
        template <std::convertible_to<std::string_view> Text>
        TypeArgument(const Text& typeName) : m_Cache(FindReflectionTypeCache(typeName))
        {
        }

        TypeArgument(const Type& type) : m_Cache(FindReflectionTypeCache(type)) {}
        TypeArgument(ReflectionTypeCache& typeCache) : m_Cache(typeCache) {}

        ReflectionTypeCache* operator->() const { return &m_Cache; }

    private:
        ReflectionTypeCache& m_Cache;
    };

    /// A type reached once by name and once as itself has two records. An unknown name raises `FileNotFoundError`.
    static ReflectionTypeCache& FindReflectionTypeCache(std::string_view typeName);
    static ReflectionTypeCache& FindReflectionTypeCache(const Type& type);
    static const Type& FindType(std::string_view typeName);

    static Value GetFieldValue(TypeArgument type, const Value& sourceObject, std::string_view fieldName,
                               BindingFlags bindingFlags);
    static Value GetPropertyValue(TypeArgument type, const Value& sourceObject, std::string_view propertyName,
                                  BindingFlags bindingFlags);
    static Value InvokeMethod(TypeArgument type, const Value& sourceObject, std::string_view methodName,
                              std::span<const Value> parameterArray, BindingFlags bindingFlags);

    /// The same three by the source object's own type.
    static Value GetFieldValue(const Value& sourceObject, std::string_view fieldName, BindingFlags bindingFlags);
    static Value GetPropertyValue(const Value& sourceObject, std::string_view propertyName, BindingFlags bindingFlags);
    static Value InvokeMethod(const Value& sourceObject, std::string_view methodName,
                              std::span<const Value> parameterArray, BindingFlags bindingFlags);

    /// For these two the source is an object, or a `Value` whose record is changed in its box.
    template <class Source>
    static void SetFieldValue(TypeArgument type, Source&& sourceObject, std::string_view fieldName,
                              const Value& inputValue, BindingFlags bindingFlags)
    {
        if (const Field* field = type->GetField(fieldName, bindingFlags))
        {
            field->SetValue(std::forward<Source>(sourceObject), inputValue);
        }
    }

    template <class Source>
    static void SetPropertyValue(TypeArgument type, Source&& sourceObject, std::string_view propertyName,
                                 const Value& inputValue, BindingFlags bindingFlags)
    {
        if (const Property* property = type->GetProperty(propertyName, bindingFlags))
        {
            property->SetValue(std::forward<Source>(sourceObject), inputValue);
        }
    }
};

} // namespace Palomir::Reflection
