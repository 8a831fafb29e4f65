#pragma once

#include "Base/CodePackages/CodePackage.h"
#include "Core/Runtime/ReflectionDebugger/ReflectionTypeCache.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// The debugger's registry of types by name and by type, and its conversions from console text to values. The maps only
/// grow, and each type has one cache however it was reached. Main thread only.
class ReflectionUtility
{
public:
    using TypeConverter = Func<Value(std::string_view)>;
    using Names = std::span<const std::string>;

    /// Enters the cache under its type and its type's full name. Raises `DuplicateKeyError` for either present.
    static void RegisterTypeCache(std::unique_ptr<ReflectionTypeCache> outType);
    static ReflectionTypeCache& GetOrNewTypeCache(const Type& type);
    /// By the names looked up before; then by full name, or as "Full.Name, Package", among the loaded packages; then in
    /// each package the list knows, in the order they were loaded. A type reached under a new spelling keeps its cache,
    /// which learns the spelling. Null when no package has it.
    static ReflectionTypeCache* GetTypeCacheWithinAssembly(std::string_view typeName);
    static const Type* GetTypeWithinAssembly(std::string_view typeName);

    /// A new object or value of the named type. Raises `FileNotFoundError` for a name that is not found and
    /// `InvalidOperationError` for a type that cannot be made.
    static Value CreateInstance(std::string_view typeName);

    /// These three are those of the framework's own registry.
    static std::vector<const Type*> GetAssemblyAllType(Names includeAssembliesNames);
    static std::vector<std::string> GetAssemblyAllTypeName(const Type* baseType, Names includeAssembliesNames,
                                                           Names includeNamespaceNames);
    static bool CheckIsContain(std::optional<std::string_view> checkValue, Names containList, bool defaultValue);

    /// Texts, booleans, integers and doubles have no members to show.
    static bool DontGetMembers(const Type& memberType);
    /// A parser for booleans, integers and doubles; none for any other type.
    static TypeConverter ConvertValueType(const Type& typo);
    /// The value of the type that the text stands for: parsed for booleans, integers and doubles (an `ArgumentError`
    /// named after the type when it does not parse), itself for a text, and read as JSON for any other type (the
    /// JSON reader's `FormatError` when it does not fit). The converter is chosen once per type.
    static Value Convert(const Type& typo, std::string_view stringValue);

    /// The packages searched by name, in order.
    static const std::vector<const CodePackage*>& loadedAssemblyCaches();

private:
    static void UpdateAssemblyList();
};

/// Whether a member belongs to its type rather than to an instance.
class ReflectionUtils
{
public:
    static bool IsStatic(const Field& member) { return member.isStatic; }
    /// By its getter, or by its setter when it cannot be read.
    static bool IsStatic(const Property& member);
    static bool IsStatic(const Method& member) { return member.isStatic; }
    /// A class marked `StaticClass`.
    static bool IsStatic(const Type& member);
    /// Any other member raises `NotSupportedError`.
    static bool IsStatic(const Member& member);
};

} // namespace Palomir
