#pragma once

#include "Base/CodePackages/CodePackage.h"
#include "Base/Collections/OrderedMap.h"
#include "Engine/Scenes/SceneObject.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir::Reflection
{

/// The registry of loaded hot-update packages, and the framework's way from a name to a type or a method. "Assembly"
/// means a code package. Only described types and members can be found. A name that was resolved once keeps its type
/// for the run; failures are not remembered. Main thread only.
class PmrReflectionUtility
{
public:
    using Names = std::span<const std::string>;
    using Types = std::span<const Type* const>;

    // The registry.

    /// Raises `DuplicateKeyError` when a package of that name is registered.
    static void AddHotfixAssembly(const CodePackage& assembly);
    static bool ExistsHotfixAssembly(std::string_view asmName);
    /// The live registry, in the order of registration.
    static const OrderedMap<std::string, const CodePackage*>& GetHotfixAssemblies();
    /// For a run without scrambled files: registers the hot-update packages that are loaded, unless any is registered.
    static void InitializeHotfixAssembliesForEditor();

    // Types. A name that is not resolved raises `FileNotFoundError`.

    /// Looks in the base and core libraries (or, for "Full.Name, Package", in that package), then in the registered
    /// packages, then in all that were loaded when a search first came this far.
    static const Type& GetType(std::string_view typeName);
    /// Looks among the names resolved before, then in the registered packages.
    static bool TryGetHotfixType(std::string_view typeName, const Type*& type);
    /// Looks in one registered package.
    static const Type& GetHotfixType(std::string_view typeName, std::string_view assemblyName);
    /// The same, with null in place of the error.
    static const Type* FindHotfixType(std::string_view typeName, std::string_view assemblyName);

    static Value CreateInstance(std::string_view typeName);

    /// `root` is a scene object or a component. Inactive objects are searched too; an empty name gives the transform.
    static Ref<Component> GetComponentInChildrenWithName(const Ref<SceneElement>& root, std::string_view componentName);
    static Ref<Component> GetOrCreateComponentWithName(const Ref<SceneElement>& owner, std::string_view componentName);

    // Listings, package by package in the order of loading. A list of names filters as `CheckIsContain` does.

    static std::vector<const Type*> GetAssemblyAllType(Names includeAssembliesNames = {});
    static void GetAssemblyAllType(FunctionRef<void(const Type&)> action);
    /// The sorted full names of the classes below `baseType`, or of all types when that is null.
    static std::vector<std::string> GetAssemblyAllTypeName(const Type* baseType, Names includeAssembliesNames = {},
                                                           Names includeNamespaceNames = {});
    /// Not sorted. Every other type it passes counts as resolved from then on.
    static std::vector<std::string> GetSubclassFullNameOf(const Type& baseType);

    /// Whether the value contains any entry of the list; `defaultValue` for an empty list.
    static bool CheckIsContain(std::optional<std::string_view> checkValue, Names containList, bool defaultValue);

    // Methods.

    /// Whether a parameter of this type can be given as text: primitives, and text itself.
    static bool IsSupportType(const Type& type);

    /// The methods whose parameters are all supported; none when the type is null or has no methods at all.
    static std::optional<std::vector<const Method*>> GetMethodInfos(const Type* type, BindingFlags bindingFlags);

    /// These three search the type, then its base classes short of `Object`, and give null for no match. Unless flags
    /// are given they find instance methods. The forms with a count pass over methods with unsupported parameters.
    static const Method* GetValidMethodInfo(const Type& type, std::string_view functionName, Types parameterTypes);
    static const Method* GetValidMethodInfo(const Type& type, std::string_view methodName, int parameterCount);
    static const Method* GetValidMethodInfo(const Type& type, BindingFlags bindingFlags, std::string_view methodName,
                                            int parameterCount);

    /// The value if it is of the type, or a text converted to it; otherwise nothing. A text that does not convert is
    /// logged.
    static Value CanvertSimpleType(const Value& value, const Type& destinationType);

    /// The parameters converted for the method; empty when any does not convert. Too many raise `RangeError`.
    template <class T>
    static std::vector<Value> GetMethodParameterArray(const Method& methodInfo, const std::vector<T>& parameters)
    {
        return ConvertArguments(methodInfo, Box(parameters));
    }

    /// These four call a method with converted parameters and drop its result. They do nothing when there is no such
    /// method or a parameter does not convert.
    template <class T>
    static void InvokeMethod(const Value& targetObject, const Method* methodInfo, const std::vector<T>& parameters)
    {
        InvokeConverting(targetObject, methodInfo, Box(parameters));
    }

    template <class T>
    static void InvokeMethod(const Ref<Object>& targetObject, std::string_view methodName,
                             const std::vector<T>& parameters)
    {
        const int count = static_cast<int>(parameters.size());
        InvokeConverting(targetObject, GetValidMethodInfo(targetObject->GetType(), methodName, count), Box(parameters));
    }

    template <class T>
    static void InvokeMethod(const Ref<Object>& targetObject, std::string_view methodName,
                             const std::vector<T>& parameters, Types parameterTypes)
    {
        InvokeConverting(targetObject, GetValidMethodInfo(targetObject->GetType(), methodName, parameterTypes),
                         Box(parameters));
    }

    /// The form for static methods.
    template <class T>
    static void InvokeMethod(const Type& type, std::string_view methodName, const std::vector<T>& parameters)
    {
        const int count = static_cast<int>(parameters.size());
        InvokeConverting(nullptr, GetValidMethodInfo(type, k_AnyStatic, methodName, count), Box(parameters));
    }

    /// Calls a static method without parameters and gives its result. A missing one is logged.
    static Value CallStaticVoidMethod(const Type& targetType, std::string_view methodName, BindingFlags bindingFlags);

    /// The first attribute of the object's class, own or inherited, that is a `T`: a `Ref` for an attribute object, a
    /// pointer for a record.
    template <class T>
    static auto GetCustomAttribute(const Ref<Object>& objectData)
    {
        if constexpr (std::derived_from<T, Object>)
        {
            const Value* attribute = objectData->GetType().FindAttribute(TypeOf<T>());
            return attribute != nullptr ? attribute->object().As<T>() : nullptr;
        }
        else
        {
            return objectData->GetType().FindAttribute<T>();
        }
    }

private:
    static constexpr BindingFlags k_AnyStatic = BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic;
    static constexpr BindingFlags k_AnyInstance =
        BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;

    template <class T>
    static std::vector<Value> Box(const std::vector<T>& parameters)
    {
        std::vector<Value> boxed;
        std::ranges::transform(parameters, std::back_inserter(boxed), &Value::From<T>);
        return boxed;
    }

    static std::vector<Value> ConvertArguments(const Method& method, std::vector<Value> parameters);
    static void InvokeConverting(const Value& target, const Method* method, std::vector<Value> parameters);
};

} // namespace Palomir::Reflection
