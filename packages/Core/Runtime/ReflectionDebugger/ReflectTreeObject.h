#pragma once

#include "Core/Runtime/ReflectionDebugger/ReflectionTypeCache.h"
#include "Core/Runtime/ReflectionDebugger/ValueAccessors.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class Debugger;
class ReflectDebuggerContext;
class ReflectTreeObject;

enum class ContainerType : std::int32_t
{
    Unknown = 0,
    Object = 1,
    Dictionary = 2,
    ArrayOrList = 3,
};

/// How a value tree is printed.
struct ReflectObjectPrintOption
{
    /// Values of every node and type names, where the plain print shows values only for value types, texts and the
    /// items of containers.
    bool verbose = false;
};

/// The items of a container node: for a list one node per item, for a map a key node and a value node per entry.
class ContainerInfo : public virtual Object
{
public:
    /// The run-time types of the first item, or of the first key and value, since the last clean-up.
    const Type* keyType = nullptr;
    const Type* valueType = nullptr;

    int Count() const { return static_cast<int>(m_ContainerItems.size()); }
    /// Item `i`, or the out-of-range placeholder.
    Ref<ReflectTreeObject> IndexOf(int i) const;
    const std::vector<Ref<ReflectTreeObject>>& items() const { return m_ContainerItems; }

    void VisitArrayOrList(ReflectTreeObject& container, const Value& list, ReflectDebuggerContext& context, int depth);
    void VisitDictionary(ReflectTreeObject& container, const Value& map, ReflectDebuggerContext& context, int depth);
    void ToStringBuilder(std::string& sb, ContainerType parentColType, const ReflectObjectPrintOption& option,
                         int depth) const;
    void Cleanup();

private:
    std::vector<Ref<ReflectTreeObject>> m_ContainerItems;
    bool m_Initialized = false;
};

/// One node of the debugger's view of live objects: a variable's object, a type's static members, a member, or an
/// item of a container. Its children and items are rebuilt from the live objects by every refresh. Main thread only:
/// the walk and the print share static state.
class ReflectTreeObject : public virtual Object
{
public:
    ReflectionTypeCache* typeCache = nullptr;
    std::string path;
    std::string name;
    bool isProperty = false;
    Ref<IValueAccessor> valueAccessor;
    Ref<ContainerInfo> containerInfo;
    ContainerType contianerType = ContainerType::Unknown;
    std::vector<Ref<ReflectTreeObject>> children;

    const Type* type() const { return typeCache != nullptr ? &typeCache->type() : nullptr; }
    bool isContainer() const;
    Value GetValue() const { return valueAccessor ? valueAccessor->GetValue() : Value(); }

    /// A type root, whose members are read without an owner.
    static Ref<ReflectTreeObject> Create(Debugger* debugger, ReflectionTypeCache& typeCache, std::string name);
    static Ref<ReflectTreeObject> Create(const Type& type, std::string name, Value value);
    static Ref<ReflectTreeObject> Create(ReflectionTypeCache& typeCache, std::string name, Value value);
    /// A node of the named type, with a name only; no type when the name is not found.
    static Ref<ReflectTreeObject> Create(Debugger* debugger, std::string_view typeName, std::string name);
    /// A "<Count>" node.
    static Ref<ReflectTreeObject> Create(std::string input_path, int input_count);
    /// "<TEMP_" + name + ">" over the object, without a path; the "<NONE>" placeholder for none.
    static Ref<ReflectTreeObject> CreateTemp(const Value& retObject, std::string_view name);

    static const Ref<ReflectTreeObject>& OutOfRange();
    static const Ref<ReflectTreeObject>& KeyNotFound();
    static const Ref<ReflectTreeObject>& None();
    static const Ref<ReflectTreeObject>& NULL_();

    static constexpr BindingFlags methodBindingFlags = BindingFlags::All;

    void Refresh(ReflectDebuggerContext& context, std::optional<std::string_view> parentIndexKey);
    void GetMembers(ReflectDebuggerContext& context);
    Ref<ReflectTreeObject> GetMember(std::string_view name, ReflectDebuggerContext& context);
    /// Resolves the pieces of a dotted path from `depthIndex` on; `parentIndexKey` is the index that followed this
    /// node's piece. None when a piece names nothing.
    Ref<ReflectTreeObject> FindMember(std::span<const std::string> memberName, int depthIndex,
                                      ReflectDebuggerContext& context, std::optional<std::string_view> parentIndexKey);
    /// The name of the piece, and in `indexKey` the text between its "[" and "]".
    static std::string GetSearchName(std::span<const std::string> memberName, int depthIndex, std::string& indexKey);
    bool GetKeyOf(std::string_view parentIndexKey, std::span<const std::string> memberName, int depthIndex,
                  ReflectDebuggerContext& context, Ref<ReflectTreeObject>& resultObj);

    /// Converts the text to the node's type and writes it. Raises `InvalidOperationError` without a type or accessor.
    void SetValue(std::string_view strVal);
    void Invoke(Debugger& debugger, std::string_view member);
    /// Raises `ArgumentError` when the count of arguments is not that of the parameters.
    void Invoke(Debugger& debugger, std::string_view member, std::span<const std::string> args);

    /// The text that a print shows for the value.
    std::string GetToStringValue() const;
    std::string GetTypeName() const;
    void ToStringBuilder(std::string_view linePrefix, std::string& sb, ContainerType parentColType,
                         const ReflectObjectPrintOption& option, int depth, int childIndex) const;
    std::string ToStringBuilder(const ReflectObjectPrintOption& option, int depth, int childIndex) const;

    void GetMemberWithin(std::optional<std::string_view> searchName, ReflectDebuggerContext& context);
    void GetMemberWithin(std::optional<std::string_view> searchName, ReflectDebuggerContext& context, int depth);
    void GetMemberFromChildren(std::string_view searchName, ReflectDebuggerContext& context);
    void Cleanup();

    /// A node of the declared type over the accessor's value, with its containers visited and, below the travel depth,
    /// its members walked.
    static Ref<ReflectTreeObject> ValueNode(const Type& declaredType, std::string name, std::string path,
                                            Ref<IValueAccessor> accessor, std::optional<std::string_view> searchName,
                                            ReflectDebuggerContext& context, int depth);

private:
    static Ref<ReflectTreeObject> Placeholder(std::string_view text);
    void SetContainerType();
};

/// Indents and the types whose members a walk does not enter.
class ReflectObjectInspectUtils
{
public:
    /// `i` tabs.
    static const std::string& GetDepthLevel(int i);
    /// Types of the standard and engine namespaces.
    static bool IsGetMemberWithinStop(const Type& memberType);
};

} // namespace Palomir
