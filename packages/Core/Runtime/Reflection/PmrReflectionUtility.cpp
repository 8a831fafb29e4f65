#include "Core/Runtime/Reflection/PmrReflectionUtility.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Culture.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Extensions/StringExtends.h"
#include "Core/Runtime/Reflection/PmrAssemblyGlobals.h"

namespace Palomir::Reflection
{

namespace
{

using TypesByName = HashMap<std::string, const Type*>;

struct Registry
{
    TypesByName s_TypeLookup;
    std::optional<std::vector<const CodePackage*>> s_LoadedAssemblies; ///< Taken once, never refreshed.
    OrderedMap<std::string, const CodePackage*> s_LoadedHotfixAssemblies;
};

Registry& GetRegistry()
{
    return Immortal<Registry>();
}

template <class Packages>
const Type* FindInFirst(const Packages& packages, std::string_view typeName)
{
    for (const CodePackage* package : packages)
    {
        if (const Type* type = package != nullptr ? package->FindType(typeName) : nullptr)
        {
            return type;
        }
    }
    return nullptr;
}

const Type* FindBuiltInOrQualified(std::string_view typeName)
{
    const std::vector<std::string> parts = Split(typeName, ',');
    if (parts.size() > 1)
    {
        return FindInFirst(std::array{CodePackage::Find(Trim(parts[1]))}, Trim(parts[0]));
    }
    return FindInFirst(std::array{CodePackage::Find("Palomir.Base"), CodePackage::Find(PMR_PACKAGE_NAME)}, typeName);
}

const Type* FindInRegistered(std::string_view typeName)
{
    return FindInFirst(GetRegistry().s_LoadedHotfixAssemblies.Values(), typeName);
}

const Type* FindInSnapshot(std::string_view typeName)
{
    auto& snapshot = GetRegistry().s_LoadedAssemblies;
    if (!snapshot)
    {
        snapshot = CodePackage::GetLoaded();
    }
    return FindInFirst(*snapshot, typeName);
}

/// The remembered type of the name, or what the first successful search finds, which is then remembered.
const Type* Resolve(std::string_view typeName, std::initializer_list<const Type* (*)(std::string_view)> searches)
{
    if (const Type* known = GetRegistry().s_TypeLookup.GetOrDefault(typeName))
    {
        return known;
    }
    for (const auto search : searches)
    {
        if (const Type* type = search(typeName))
        {
            GetRegistry().s_TypeLookup.Add(std::string(typeName), type);
            return type;
        }
    }
    return nullptr;
}

bool TakesOnlySupportedTypes(const Method* method)
{
    return std::ranges::all_of(method->parameterTypes,
                               [](const Type* type) { return PmrReflectionUtility::IsSupportType(*type); });
}

/// The first method of the name that fits, the type's own before inherited ones.
const Method* FindMethod(const Type& type, BindingFlags flags, std::string_view name,
                         FunctionRef<bool(const Method&)> fits)
{
    for (const Method* method : type.GetMethods(flags))
    {
        if (method->name == name && method->declaringType != &TypeOf<Object>() && fits(*method))
        {
            return method;
        }
    }
    return nullptr;
}

} // namespace

void PmrReflectionUtility::AddHotfixAssembly(const CodePackage& assembly)
{
    GetRegistry().s_LoadedHotfixAssemblies.Add(assembly.name(), &assembly);
}

bool PmrReflectionUtility::ExistsHotfixAssembly(std::string_view asmName)
{
    return GetHotfixAssemblies().Contains(asmName);
}

const OrderedMap<std::string, const CodePackage*>& PmrReflectionUtility::GetHotfixAssemblies()
{
    return GetRegistry().s_LoadedHotfixAssemblies;
}

void PmrReflectionUtility::InitializeHotfixAssembliesForEditor()
{
    if (!GetHotfixAssemblies().empty())
    {
        return;
    }
    std::string loadOrder;
    for (const CodePackage* package : CodePackage::GetLoaded())
    {
        if (package->name().starts_with(PmrAssemblyGlobals::HotfixAssemblyNamePrefix))
        {
            AddHotfixAssembly(*package);
            loadOrder += ContainsIgnoreCase(package->name(), "editor") ? "" : package->name() + '|';
        }
    }
    EngineLog::Info("dll 加载顺序:");
    EngineLog::Info(loadOrder);
}

const Type& PmrReflectionUtility::GetType(std::string_view typeName)
{
    const Type* type = Resolve(typeName, {FindBuiltInOrQualified, FindInRegistered, FindInSnapshot});
    if (type == nullptr)
    {
        throw FileNotFoundError(Format("Type Not Found {0}", typeName));
    }
    return *type;
}

bool PmrReflectionUtility::TryGetHotfixType(std::string_view typeName, const Type*& type)
{
    type = Resolve(typeName, {FindInRegistered});
    return type != nullptr;
}

const Type& PmrReflectionUtility::GetHotfixType(std::string_view typeName, std::string_view assemblyName)
{
    const Type* type = FindHotfixType(typeName, assemblyName);
    if (type == nullptr)
    {
        throw FileNotFoundError(Format("Type Not Found {0} from {1}", typeName, assemblyName));
    }
    return *type;
}

const Type* PmrReflectionUtility::FindHotfixType(std::string_view typeName, std::string_view assemblyName)
{
    // A package indexes its own types by name, so there is nothing to cache here.
    const CodePackage* package = GetHotfixAssemblies().GetOrDefault(assemblyName);
    return package != nullptr ? package->FindType(typeName) : nullptr;
}

Value PmrReflectionUtility::CreateInstance(std::string_view typeName)
{
    return GetType(typeName).CreateInstance();
}

Ref<Component> PmrReflectionUtility::GetComponentInChildrenWithName(const Ref<SceneElement>& root,
                                                                    std::string_view componentName)
{
    if (!root)
    {
        return nullptr;
    }
    if (componentName.empty())
    {
        return root->GetComponent<Transform>();
    }
    return root->GetComponentInChildren(GetType(componentName), /*includeInactive=*/true);
}

Ref<Component> PmrReflectionUtility::GetOrCreateComponentWithName(const Ref<SceneElement>& owner,
                                                                  std::string_view componentName)
{
    if (!owner)
    {
        return nullptr;
    }
    const Type& type = GetType(componentName);
    const Ref<Component> present = owner->GetComponent(type);
    return present ? present : owner->AddComponent(type);
}

std::vector<const Type*> PmrReflectionUtility::GetAssemblyAllType(Names includeAssembliesNames)
{
    std::vector<const Type*> types;
    for (const CodePackage* package : CodePackage::GetLoaded())
    {
        if (CheckIsContain(package->name(), includeAssembliesNames, true))
        {
            types.insert(types.end(), package->types().begin(), package->types().end());
        }
    }
    return types;
}

void PmrReflectionUtility::GetAssemblyAllType(FunctionRef<void(const Type&)> action)
{
    for (const Type* type : GetAssemblyAllType())
    {
        action(*type);
    }
}

std::vector<std::string> PmrReflectionUtility::GetAssemblyAllTypeName(const Type* baseType,
                                                                      Names includeAssembliesNames,
                                                                      Names includeNamespaceNames)
{
    std::vector<std::string> names;
    for (const Type* type : GetAssemblyAllType(includeAssembliesNames))
    {
        const std::string space = type->namespaceName();
        const auto spaceOrNone = space.empty() ? std::nullopt : std::optional<std::string_view>(space);
        if (CheckIsContain(spaceOrNone, includeNamespaceNames, true) &&
            (baseType == nullptr || type->IsSubclassOf(*baseType)))
        {
            names.push_back(type->fullName());
        }
    }
    StableSort(names, [](std::string_view a, std::string_view b) { return CompareLinguistic(a, b) < 0; });
    return names;
}

std::vector<std::string> PmrReflectionUtility::GetSubclassFullNameOf(const Type& baseType)
{
    std::vector<std::string> names;
    for (const Type* type : GetAssemblyAllType())
    {
        if (type != &baseType)
        {
            GetRegistry().s_TypeLookup.TryAdd(type->fullName(), type);
        }
        if (type->IsSubclassOf(baseType))
        {
            names.push_back(type->fullName());
        }
    }
    return names;
}

bool PmrReflectionUtility::CheckIsContain(std::optional<std::string_view> checkValue, Names containList,
                                          bool defaultValue)
{
    if (containList.empty())
    {
        return defaultValue;
    }
    return checkValue && StringExtends::CheckContainsListValue(*checkValue, containList);
}

bool PmrReflectionUtility::IsSupportType(const Type& type)
{
    return type.isPrimitive() || &type == &TypeOf<std::string>();
}

std::optional<std::vector<const Method*>> PmrReflectionUtility::GetMethodInfos(const Type* type,
                                                                               BindingFlags bindingFlags)
{
    std::vector<const Method*> methods =
        type != nullptr ? type->GetMethods(bindingFlags) : std::vector<const Method*>();
    if (methods.empty())
    {
        return std::nullopt;
    }
    std::erase_if(methods, std::not_fn(TakesOnlySupportedTypes));
    return methods;
}

const Method* PmrReflectionUtility::GetValidMethodInfo(const Type& type, std::string_view functionName,
                                                       Types parameterTypes)
{
    // As a call would bind: a method of exactly those parameter types first, else one that takes them as they are.
    const Method* exact = FindMethod(type, k_AnyInstance, functionName, [&](const Method& method) {
        return std::ranges::equal(method.parameterTypes, parameterTypes);
    });
    if (exact != nullptr)
    {
        return exact;
    }
    return FindMethod(type, k_AnyInstance, functionName, [&](const Method& method) {
        return std::ranges::equal(method.parameterTypes, parameterTypes, [](const Type* declared, const Type* given) {
            return declared->isPrimitive() == given->isPrimitive() && declared->IsAssignableFrom(*given);
        });
    });
}

const Method* PmrReflectionUtility::GetValidMethodInfo(const Type& type, std::string_view methodName,
                                                       int parameterCount)
{
    return GetValidMethodInfo(type, k_AnyInstance, methodName, parameterCount);
}

const Method* PmrReflectionUtility::GetValidMethodInfo(const Type& type, BindingFlags bindingFlags,
                                                       std::string_view methodName, int parameterCount)
{
    return FindMethod(type, bindingFlags, methodName, [&](const Method& method) {
        return CountOf(method.parameterTypes) == parameterCount && TakesOnlySupportedTypes(&method);
    });
}

Value PmrReflectionUtility::CanvertSimpleType(const Value& value, const Type& destinationType)
{
    if (value.hasValue() && destinationType.IsInstance(value))
    {
        return value;
    }
    const std::string* text = value.TryGet<std::string>();
    if (text == nullptr || text->empty())
    {
        return {};
    }
    const std::optional<Value> converted = destinationType.FromText(*text);
    if (!converted)
    {
        EngineLog::Error(Format("无法转换类型 值:{0},目标类型:{1}", *text, destinationType));
    }
    return converted.value_or(Value());
}

Value PmrReflectionUtility::CallStaticVoidMethod(const Type& targetType, std::string_view methodName,
                                                 BindingFlags bindingFlags)
{
    const Method* method = targetType.GetMethod(methodName, bindingFlags);
    if (method == nullptr)
    {
        EngineLog::Error(Format("Unable to find Method {0} From Type {1} With BindingFlags {2}", methodName, targetType,
                                bindingFlags));
        return {};
    }
    return method->Invoke(nullptr);
}

std::vector<Value> PmrReflectionUtility::ConvertArguments(const Method& method, std::vector<Value> parameters)
{
    for (int index = 0; index < CountOf(parameters); ++index)
    {
        parameters[index] = CanvertSimpleType(parameters[index], *At(method.parameterTypes, index));
        if (!parameters[index].hasValue())
        {
            return {};
        }
    }
    return parameters;
}

void PmrReflectionUtility::InvokeConverting(const Value& target, const Method* method, std::vector<Value> parameters)
{
    if (method == nullptr)
    {
        return;
    }
    if (method->parameterTypes.empty())
    {
        method->Invoke(target);
    }
    else if (const std::vector<Value> arguments = ConvertArguments(*method, std::move(parameters)); !arguments.empty())
    {
        method->Invoke(target, arguments);
    }
}

} // namespace Palomir::Reflection
