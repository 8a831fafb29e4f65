#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/HashMap.h"
#include "Base/Reflection/Type.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// What the reflection debugger knows of one type: its visible fields and properties, and its members by name. The
/// first member found under a name stays. Made and kept by `ReflectionUtility`; it lasts for the run.
class ReflectionTypeCache
{
public:
    /// Answers a type name that is not a keyword: true with the type.
    using GetTypeDelegate = Func<bool(std::string_view typeName, const Type*& type)>;

    explicit ReflectionTypeCache(const Type& type) : m_Type(&type) {}
    ReflectionTypeCache(const ReflectionTypeCache&) = delete;
    ReflectionTypeCache& operator=(const ReflectionTypeCache&) = delete;

    const Type& type() const { return *m_Type; }

    /// Instance and static, public or not, inherited too, in the order the type lists them; without the hidden storage
    /// of automatic properties and without obsolete members. Built on first request.
    const std::vector<const Field*>& GetVisibleFields();
    const std::vector<const Property*>& GetVisibleProperties();

    /// From the name map first, whatever the flags; else asked of the type. A missing member warns and gives null.
    const Field* GetField(std::string_view fieldName, BindingFlags bindingFlags);
    const Property* GetProperty(std::string_view propertyName, BindingFlags bindingFlags);
    const Method* GetMethod(std::string_view methodName, BindingFlags bindingFlags);
    /// The public method whose parameters are exactly the types named at the even positions; not remembered.
    const Method* GetMethod(std::string_view methodName, std::span<const std::string> parameterArray);

    /// The type of a keyword ("int", "string", ...), or what `getTypeFunc` answers for any other name.
    static bool GetBaseType(std::string_view typename_, const Type*& typo);

    /// Receives the lookup warnings; none by default.
    static Action<std::string_view>& logWarningAction();
    static GetTypeDelegate& getTypeFunc();

    /// The suffix of the hidden storage field of an automatic property.
    static constexpr std::string_view k_BackingFieldSuffix = ">k__BackingField";

private:
    static void Warn(std::string_view warning, std::string_view name);

    const Type* m_Type;
    HashMap<std::string, const Field*> m_CacheFieldInfo;
    HashMap<std::string, const Property*> m_CachePropertyInfo;
    HashMap<std::string, const Method*> m_CacheMethodInfo;
    std::optional<std::vector<const Field*>> m_VisibleFields;
    std::optional<std::vector<const Property*>> m_VisibleProperty;
};

} // namespace Palomir
