#include "Core/Runtime/ReflectionDebugger/ReflectionUtility.h"

#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Attribute.h"
#include "Base/Text/Format.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"

#include <array>
#include <cstdint>

namespace Palomir
{
namespace
{

struct Registry
{
    HashMap<std::string, ReflectionTypeCache*> typeNameLookup;
    HashMap<const Type*, std::unique_ptr<ReflectionTypeCache>> typeLookup;
    std::vector<const CodePackage*> loadedAssemblyCaches;
    HashMap<const Type*, ReflectionUtility::TypeConverter> s_TypeConverter;
};

Registry& s_Registry()
{
    return Immortal<Registry, ReflectionUtility>();
}

template <class T>
ReflectionUtility::TypeConverter ParserOf()
{
    return [](std::string_view text) -> Value {
        const std::optional<T> value = TryParse<T>(text);
        if (!value)
        {
            throw ArgumentError(TypeOf<T>().fullName());
        }
        return Value::From(*value);
    };
}

/// "Full.Name, Package" names the package to look in.
const Type* FindByName(std::string_view typeName)
{
    const std::size_t comma = typeName.find(',');
    if (comma == std::string_view::npos)
    {
        return Type::Find(typeName);
    }
    const CodePackage* package = CodePackage::Find(Trim(typeName.substr(comma + 1)));
    return package != nullptr ? package->FindType(Trim(typeName.substr(0, comma))) : nullptr;
}

} // namespace

void ReflectionUtility::RegisterTypeCache(std::unique_ptr<ReflectionTypeCache> outType)
{
    Registry& registry = s_Registry();
    const Type& type = outType->type();
    if (registry.typeLookup.Contains(&type) || registry.typeNameLookup.Contains(type.fullName()))
    {
        throw DuplicateKeyError("The type is registered: " + type.fullName());
    }
    registry.typeNameLookup.Add(type.fullName(), outType.get());
    registry.typeLookup.Add(&type, std::move(outType));
}

ReflectionTypeCache& ReflectionUtility::GetOrNewTypeCache(const Type& type)
{
    if (const auto* found = s_Registry().typeLookup.Find(&type))
    {
        return **found;
    }
    auto cache = std::make_unique<ReflectionTypeCache>(type);
    ReflectionTypeCache& made = *cache;
    RegisterTypeCache(std::move(cache));
    return made;
}

void ReflectionUtility::UpdateAssemblyList()
{
    std::vector<const CodePackage*>& list = s_Registry().loadedAssemblyCaches;
    const std::vector<const CodePackage*> loaded = CodePackage::GetLoaded();
    if (loaded.size() == list.size())
    {
        return;
    }
    for (const CodePackage* package : loaded)
    {
        if (std::ranges::find(list, package) == list.end())
        {
            list.push_back(package);
        }
    }
}

ReflectionTypeCache* ReflectionUtility::GetTypeCacheWithinAssembly(std::string_view typeName)
{
    Registry& registry = s_Registry();
    if (ReflectionTypeCache* const* found = registry.typeNameLookup.Find(typeName))
    {
        return *found;
    }
    const Type* type = FindByName(typeName);
    if (type == nullptr)
    {
        UpdateAssemblyList();
        for (const CodePackage* package : registry.loadedAssemblyCaches)
        {
            type = package->FindType(typeName);
            if (type != nullptr)
            {
                break;
            }
        }
    }
    if (type == nullptr)
    {
        return nullptr;
    }
    // A type found under another spelling keeps the cache it has, which learns the new name.
    ReflectionTypeCache& cache = GetOrNewTypeCache(*type);
    registry.typeNameLookup.TryAdd(std::string(typeName), &cache);
    return &cache;
}

const Type* ReflectionUtility::GetTypeWithinAssembly(std::string_view typeName)
{
    const ReflectionTypeCache* cache = GetTypeCacheWithinAssembly(typeName);
    return cache != nullptr ? &cache->type() : nullptr;
}

Value ReflectionUtility::CreateInstance(std::string_view typeName)
{
    const Type* type = GetTypeWithinAssembly(typeName);
    if (type == nullptr)
    {
        throw FileNotFoundError(Format("Type Not Found {0}", typeName));
    }
    return type->CreateInstance();
}

std::vector<const Type*> ReflectionUtility::GetAssemblyAllType(Names includeAssembliesNames)
{
    return Reflection::PmrReflectionUtility::GetAssemblyAllType(includeAssembliesNames);
}

std::vector<std::string> ReflectionUtility::GetAssemblyAllTypeName(const Type* baseType, Names includeAssembliesNames,
                                                                   Names includeNamespaceNames)
{
    return Reflection::PmrReflectionUtility::GetAssemblyAllTypeName(baseType, includeAssembliesNames,
                                                                    includeNamespaceNames);
}

bool ReflectionUtility::CheckIsContain(std::optional<std::string_view> checkValue, Names containList, bool defaultValue)
{
    return Reflection::PmrReflectionUtility::CheckIsContain(checkValue, containList, defaultValue);
}

bool ReflectionUtility::DontGetMembers(const Type& memberType)
{
    switch (memberType.kind())
    {
    case TypeKind::Text:
    case TypeKind::Bool:
    case TypeKind::Integer:
        return true;
    case TypeKind::Float:
        return memberType.shape().size == sizeof(double);
    default:
        return false;
    }
}

ReflectionUtility::TypeConverter ReflectionUtility::ConvertValueType(const Type& typo)
{
    using Parser = TypeConverter (*)();
    static const std::array<std::pair<const Type*, Parser>, 10> parsers = {{
        {&TypeOf<bool>(), &ParserOf<bool>},
        {&TypeOf<std::int8_t>(), &ParserOf<std::int8_t>},
        {&TypeOf<std::uint8_t>(), &ParserOf<std::uint8_t>},
        {&TypeOf<std::int16_t>(), &ParserOf<std::int16_t>},
        {&TypeOf<std::uint16_t>(), &ParserOf<std::uint16_t>},
        {&TypeOf<std::int32_t>(), &ParserOf<std::int32_t>},
        {&TypeOf<std::uint32_t>(), &ParserOf<std::uint32_t>},
        {&TypeOf<std::int64_t>(), &ParserOf<std::int64_t>},
        {&TypeOf<std::uint64_t>(), &ParserOf<std::uint64_t>},
        {&TypeOf<double>(), &ParserOf<double>},
    }};
    for (const auto& [type, parser] : parsers)
    {
        if (type == &typo)
        {
            return parser();
        }
    }
    return {};
}

Value ReflectionUtility::Convert(const Type& typo, std::string_view stringValue)
{
    HashMap<const Type*, TypeConverter>& converters = s_Registry().s_TypeConverter;
    const TypeConverter* converter = converters.Find(&typo);
    if (converter == nullptr)
    {
        TypeConverter chosen = ConvertValueType(typo);
        if (!chosen && typo.kind() == TypeKind::Text)
        {
            chosen = [](std::string_view text) { return Value(text); };
        }
        else if (!chosen)
        {
            chosen = [&typo](std::string_view text) { return Json::Read(text, typo); };
        }
        converters.TryAdd(&typo, std::move(chosen));
        converter = converters.Find(&typo);
    }
    const TypeConverter held = *converter;
    return held(stringValue);
}

const std::vector<const CodePackage*>& ReflectionUtility::loadedAssemblyCaches()
{
    UpdateAssemblyList();
    return s_Registry().loadedAssemblyCaches;
}

bool ReflectionUtils::IsStatic(const Property& member)
{
    return member.setter && member.getter.invoker == nullptr ? member.setter->isStatic : member.getter.isStatic;
}

bool ReflectionUtils::IsStatic(const Type& member)
{
    return member.FindAttribute<StaticClass>() != nullptr;
}

bool ReflectionUtils::IsStatic(const Member& member)
{
    const std::string declaring = member.declaringType != nullptr ? member.declaringType->fullName() : std::string();
    throw NotSupportedError(Format("Unable to determine IsStatic for member {0}.{1}MemberType was {2} but only fields, "
                                   "properties, methods, events and types are supported.",
                                   declaring, member.name, TypeOf<Member>().fullName()));
}

} // namespace Palomir
