#include "Core/Runtime/Reflection/ReflectionInterface.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"

#include <map>
#include <unordered_map>

namespace Palomir::Reflection
{

namespace
{

using ReflectionTypeCache = ReflectionInterface::ReflectionTypeCache;

constexpr std::string_view k_MissingField = "Unable to GetField - field is null ";
constexpr std::string_view k_MissingProperty = "Unable to GetProperty - property is null ";
constexpr std::string_view k_MissingMethod = "Unable to GetMethod - methodInfo is null ";

/// Node maps, since the records are handed out and must not move.
struct Records
{
    std::map<std::string, ReflectionTypeCache, std::less<>> s_ReflectionTypeNameCache;
    std::unordered_map<const Type*, ReflectionTypeCache> s_ReflectionTypeCache;
};

template <class M>
const M* WarnIfMissing(const M* member, std::string_view warning, std::string_view name)
{
    if (member == nullptr)
    {
        EngineLog::Warning(std::string(warning).append(name));
    }
    return member;
}

template <class M, class Search>
const M* FindMember(HashMap<std::string, const M*>& cache, std::string_view name, std::string_view warning,
                    Search search)
{
    if (const M* known = cache.GetOrDefault(name))
    {
        return known;
    }
    const M* member = search();
    if (member != nullptr)
    {
        cache.Add(std::string(name), member);
    }
    return WarnIfMissing(member, warning, name);
}

template <class M>
std::vector<const M*> Remember(std::vector<const M*> members, HashMap<std::string, const M*>& cache)
{
    for (const M* member : members)
    {
        cache.Set(member->name, member);
    }
    return members;
}

const Type& TypeOfSource(const Value& sourceObject)
{
    if (!sourceObject.hasValue())
    {
        throw NullReferenceError("There is no source object to take the type from.");
    }
    return *sourceObject.type();
}

} // namespace

const Field* ReflectionTypeCache::GetField(std::string_view fieldName, BindingFlags bindingFlags)
{
    return FindMember(m_CacheFieldInfo, fieldName, k_MissingField,
                      [&] { return type->GetField(fieldName, bindingFlags); });
}

const Property* ReflectionTypeCache::GetProperty(std::string_view propertyName, BindingFlags bindingFlags)
{
    return FindMember(m_CachePropertyInfo, propertyName, k_MissingProperty,
                      [&] { return type->GetProperty(propertyName, bindingFlags); });
}

const Method* ReflectionTypeCache::GetMethod(std::string_view methodName, BindingFlags bindingFlags)
{
    return FindMember(m_CacheMethodInfo, methodName, k_MissingMethod,
                      [&] { return type->GetMethod(methodName, bindingFlags); });
}

const Method* ReflectionTypeCache::GetMethod(std::string_view methodName, std::span<const Value> parameterArray) const
{
    std::vector<const Type*> parameterTypes;
    for (size_t index = 0; index < parameterArray.size(); index += 2)
    {
        parameterTypes.push_back(&PmrReflectionUtility::GetType(parameterArray[index].Get<std::string>()));
    }
    constexpr BindingFlags k_AnyPublic = BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public;
    return WarnIfMissing(type->GetMethod(methodName, parameterTypes, k_AnyPublic), k_MissingMethod, methodName);
}

const std::vector<const Field*>& ReflectionTypeCache::GetFields(BindingFlags bindingFlags)
{
    if (!m_CacheFieldInfoArray)
    {
        m_CacheFieldInfoArray = Remember(type->GetFields(bindingFlags), m_CacheFieldInfo);
    }
    return *m_CacheFieldInfoArray;
}

const std::vector<const Property*>& ReflectionTypeCache::GetProperties(BindingFlags bindingFlags)
{
    if (!m_CachePropertyInfoArray)
    {
        m_CachePropertyInfoArray = Remember(type->GetProperties(bindingFlags), m_CachePropertyInfo);
    }
    return *m_CachePropertyInfoArray;
}

ReflectionTypeCache& ReflectionInterface::FindReflectionTypeCache(std::string_view typeName)
{
    auto& records = Immortal<Records>().s_ReflectionTypeNameCache;
    if (const auto known = records.find(typeName); known != records.end())
    {
        return known->second;
    }
    return records.try_emplace(std::string(typeName), PmrReflectionUtility::GetType(typeName)).first->second;
}

ReflectionTypeCache& ReflectionInterface::FindReflectionTypeCache(const Type& type)
{
    return Immortal<Records>().s_ReflectionTypeCache.try_emplace(&type, type).first->second;
}

const Type& ReflectionInterface::FindType(std::string_view typeName)
{
    return *FindReflectionTypeCache(typeName).type;
}

Value ReflectionInterface::GetFieldValue(TypeArgument type, const Value& sourceObject, std::string_view fieldName,
                                         BindingFlags bindingFlags)
{
    const Field* field = type->GetField(fieldName, bindingFlags);
    return field != nullptr ? field->GetValue(sourceObject) : Value();
}

Value ReflectionInterface::GetPropertyValue(TypeArgument type, const Value& sourceObject, std::string_view propertyName,
                                            BindingFlags bindingFlags)
{
    const Property* property = type->GetProperty(propertyName, bindingFlags);
    return property != nullptr ? property->GetValue(sourceObject) : Value();
}

Value ReflectionInterface::InvokeMethod(TypeArgument type, const Value& sourceObject, std::string_view methodName,
                                        std::span<const Value> parameterArray, BindingFlags bindingFlags)
{
    const Method* method = type->GetMethod(methodName, bindingFlags);
    return method != nullptr ? method->Invoke(sourceObject, parameterArray) : Value();
}

Value ReflectionInterface::GetFieldValue(const Value& sourceObject, std::string_view fieldName,
                                         BindingFlags bindingFlags)
{
    return GetFieldValue(TypeOfSource(sourceObject), sourceObject, fieldName, bindingFlags);
}

Value ReflectionInterface::GetPropertyValue(const Value& sourceObject, std::string_view propertyName,
                                            BindingFlags bindingFlags)
{
    return GetPropertyValue(TypeOfSource(sourceObject), sourceObject, propertyName, bindingFlags);
}

Value ReflectionInterface::InvokeMethod(const Value& sourceObject, std::string_view methodName,
                                        std::span<const Value> parameterArray, BindingFlags bindingFlags)
{
    return InvokeMethod(TypeOfSource(sourceObject), sourceObject, methodName, parameterArray, bindingFlags);
}

} // namespace Palomir::Reflection
