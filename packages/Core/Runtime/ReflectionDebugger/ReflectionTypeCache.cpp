#include "Core/Runtime/ReflectionDebugger/ReflectionTypeCache.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Attribute.h"
#include "Core/Runtime/ReflectionDebugger/ReflectionUtility.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Palomir
{
namespace
{

bool IsObsolete(const Member& member)
{
    return member.FindAttribute<Obsolete>() != nullptr;
}

template <class M>
void Remember(HashMap<std::string, const M*>& map, const M* member)
{
    map.TryAdd(member->name, member);
}

} // namespace

const std::vector<const Field*>& ReflectionTypeCache::GetVisibleFields()
{
    if (!m_VisibleFields)
    {
        std::vector<const Field*> fields;
        for (const Field* field : m_Type->GetFields(BindingFlags::All))
        {
            if (std::string_view(field->name).ends_with(k_BackingFieldSuffix) || IsObsolete(*field))
            {
                continue;
            }
            fields.push_back(field);
            Remember(m_CacheFieldInfo, field);
        }
        m_VisibleFields = std::move(fields);
    }
    return *m_VisibleFields;
}

const std::vector<const Property*>& ReflectionTypeCache::GetVisibleProperties()
{
    if (!m_VisibleProperty)
    {
        std::vector<const Property*> properties;
        for (const Property* property : m_Type->GetProperties(BindingFlags::All))
        {
            if (IsObsolete(*property))
            {
                continue;
            }
            properties.push_back(property);
            Remember(m_CachePropertyInfo, property);
        }
        m_VisibleProperty = std::move(properties);
    }
    return *m_VisibleProperty;
}

void ReflectionTypeCache::Warn(std::string_view warning, std::string_view name)
{
    if (logWarningAction())
    {
        logWarningAction()(std::string(warning) + std::string(name));
    }
}

const Field* ReflectionTypeCache::GetField(std::string_view fieldName, BindingFlags bindingFlags)
{
    if (const Field* const* found = m_CacheFieldInfo.Find(fieldName))
    {
        return *found;
    }
    const Field* field = m_Type->GetField(fieldName, bindingFlags);
    if (field == nullptr)
    {
        Warn("Unable to GetField - field is null ", fieldName);
        return nullptr;
    }
    Remember(m_CacheFieldInfo, field);
    return field;
}

const Property* ReflectionTypeCache::GetProperty(std::string_view propertyName, BindingFlags bindingFlags)
{
    if (const Property* const* found = m_CachePropertyInfo.Find(propertyName))
    {
        return *found;
    }
    const Property* property = m_Type->GetProperty(propertyName, bindingFlags);
    if (property == nullptr)
    {
        Warn("Unable to GetProperty - property is null ", propertyName);
        return nullptr;
    }
    Remember(m_CachePropertyInfo, property);
    return property;
}

const Method* ReflectionTypeCache::GetMethod(std::string_view methodName, BindingFlags bindingFlags)
{
    if (const Method* const* found = m_CacheMethodInfo.Find(methodName))
    {
        return *found;
    }
    const Method* method = m_Type->GetMethod(methodName, bindingFlags);
    if (method == nullptr)
    {
        Warn("Unable to GetMethod - methodInfo is null ", methodName);
        return nullptr;
    }
    Remember(m_CacheMethodInfo, method);
    return method;
}

const Method* ReflectionTypeCache::GetMethod(std::string_view methodName, std::span<const std::string> parameterArray)
{
    std::vector<const Type*> parameterTypes;
    for (std::size_t index = 0; index < parameterArray.size(); index += 2)
    {
        const Type* type = nullptr;
        if (!GetBaseType(parameterArray[index], type))
        {
            type = ReflectionUtility::GetTypeWithinAssembly(parameterArray[index]);
        }
        if (type == nullptr)
        {
            Warn("Unable to GetMethod - methodInfo is null ", methodName);
            return nullptr;
        }
        parameterTypes.push_back(type);
    }
    const Method* method = m_Type->GetMethod(methodName, parameterTypes,
                                             BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public);
    if (method == nullptr)
    {
        Warn("Unable to GetMethod - methodInfo is null ", methodName);
    }
    return method;
}

bool ReflectionTypeCache::GetBaseType(std::string_view typename_, const Type*& typo)
{
    static const std::array<std::pair<std::string_view, const Type*>, 10> keywords = {{
        {"string", &TypeOf<std::string>()},
        {"bool", &TypeOf<bool>()},
        {"byte", &TypeOf<std::uint8_t>()},
        {"sbyte", &TypeOf<std::int8_t>()},
        {"short", &TypeOf<std::int16_t>()},
        {"ushort", &TypeOf<std::uint16_t>()},
        {"int", &TypeOf<std::int32_t>()},
        {"uint", &TypeOf<std::uint32_t>()},
        {"long", &TypeOf<std::int64_t>()},
        {"ulong", &TypeOf<std::uint64_t>()},
    }};
    for (const auto& [keyword, type] : keywords)
    {
        if (keyword == typename_)
        {
            typo = type;
            return true;
        }
    }
    if (getTypeFunc())
    {
        return getTypeFunc()(typename_, typo);
    }
    typo = nullptr;
    return false;
}

Action<std::string_view>& ReflectionTypeCache::logWarningAction()
{
    return Immortal<Action<std::string_view>, ReflectionTypeCache>();
}

ReflectionTypeCache::GetTypeDelegate& ReflectionTypeCache::getTypeFunc()
{
    return Immortal<GetTypeDelegate, ReflectionTypeCache>();
}

} // namespace Palomir
