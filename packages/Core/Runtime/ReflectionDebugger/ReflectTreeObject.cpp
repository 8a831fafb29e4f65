/*
 * Builds trees of nodes over live objects by reflection, finds members by path, writes values,
 * calls methods and prints nodes as text. Refresh rebuilds a node from its current value: a list
 * or map is read into ContainerInfo as item nodes, while another type gets child nodes for its
 * visible fields and properties through GetMemberWithin. FindMember refreshes the node it stands
 * on, takes one piece of the path and passes the rest to the matching child, with GetKeyOf
 * resolving an index in brackets. The visit set, the print builder, the indents and the
 * placeholder nodes are shared by the whole program.
 */
#include "Core/Runtime/ReflectionDebugger/ReflectTreeObject.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Containers.h"
#include "Base/Text/Format.h"
#include "Base/Text/Parse.h"
#include "Core/Runtime/ReflectionDebugger/Debugger.h"
#include "Core/Runtime/ReflectionDebugger/ReflectionUtility.h"

#include <array>

namespace Palomir
{
namespace
{

/// The objects that the current member walk has entered.
HashSet<const void*>& s_VisitHash()
{
    // One set serves all nodes, so two walks running at once would clear each other's entries.
    return Immortal<HashSet<const void*>, ReflectTreeObject>();
}

/// A reference shows as the class it refers to.
const Type& Visible(const Type& type)
{
    const bool isReference = type.kind() == TypeKind::Reference || type.kind() == TypeKind::WeakReference;
    return isReference && type.elementType() != nullptr ? *type.elementType() : type;
}

// Looks at the declared type alone. A member declared as a list is ArrayOrList whatever it holds,
// so callers test the value with IsList or IsMap before they enumerate it.
ContainerType KindOf(const Type& type)
{
    switch (type.kind())
    {
    case TypeKind::Map:
        return ContainerType::Dictionary;
    case TypeKind::List:
        return ContainerType::ArrayOrList;
    default:
        return ContainerType::Object;
    }
}

// Its one caller passes a container kind; everything except Dictionary gives "ArrayOrList".
std::string_view KindName(ContainerType kind)
{
    return kind == ContainerType::Dictionary ? "Dictionary" : "ArrayOrList";
}

// Decides whether a print that is not verbose shows the value. References, lists and maps give
// false, so outside a container they show only their path.
bool IsValueType(const Type& type)
{
    switch (type.kind())
    {
    case TypeKind::Bool:
    case TypeKind::Char:
    case TypeKind::Integer:
    case TypeKind::Float:
    case TypeKind::Enum:
    case TypeKind::Record:
    case TypeKind::Optional:
    case TypeKind::Text:
        return true;
    default:
        return false;
    }
}

/// The run-time type of an item, or the declared one for an empty item.
const Type& ItemType(const Value& item, const Type* declared)
{
    // Going by the item first lets a list declared over a base class show the members of each
    // derived item.
    if (item.type() != nullptr)
    {
        return *item.type();
    }
    return declared != nullptr ? Visible(*declared) : TypeOf<Value>();
}

} // namespace

// The index counts stored nodes, not entries: a map of 3 entries has the indexes 0 to 5, keys at
// the even ones and values at the odd ones. An index outside the range gives the shared
// placeholder instead of null.
Ref<ReflectTreeObject> ContainerInfo::IndexOf(int i) const
{
    if (i < 0 || i >= Count())
    {
        return ReflectTreeObject::OutOfRange();
    }
    return m_ContainerItems[static_cast<std::size_t>(i)];
}

void ContainerInfo::Cleanup()
{
    m_ContainerItems.clear();
    keyType = nullptr;
    valueType = nullptr;
    // Lets the next visit take the types from its own first item.
    m_Initialized = false;
}

// Dereferences the type of the list, so the callers here check IsList first. Items are named by
// position and carry the container's path: item 2 of "v.list" has the name "2" and the path
// "v.list".
void ContainerInfo::VisitArrayOrList(ReflectTreeObject& container, const Value& list, ReflectDebuggerContext& context,
                                     int depth)
{
    Cleanup();
    container.contianerType = ContainerType::ArrayOrList;
    const std::vector<Value> items = ListItems(list);
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        const Type& itemType = ItemType(items[index], list.type()->elementType());
        // The first item alone sets valueType; a later item of another type does not change it,
        // and an empty list leaves it null.
        if (!m_Initialized)
        {
            valueType = &itemType;
            m_Initialized = true;
        }
        const Ref<IValueAccessor> accessor =
            ValueAccessorFactory::Create(list, static_cast<int>(index), container.valueAccessor);
        m_ContainerItems.push_back(ReflectTreeObject::ValueNode(itemType, std::to_string(index), container.path,
                                                                accessor, std::nullopt, context, depth + 1));
    }
}

// Stores two nodes per entry, the key first. Printing tells keys from values by even and odd
// position, and counts are halved, so both the order and the pairing must hold.
void ContainerInfo::VisitDictionary(ReflectTreeObject& container, const Value& map, ReflectDebuggerContext& context,
                                    int depth)
{
    Cleanup();
    container.contianerType = ContainerType::Dictionary;
    for (const auto& [key, value] : MapEntries(map))
    {
        const Type& entryKeyType = ItemType(key, map.type()->keyType());
        const Type& entryValueType = ItemType(value, map.type()->elementType());
        // The first entry also sets keyType, the type into which GetKeyOf converts the text of an
        // index. An empty map leaves it null, and GetKeyOf tests for that.
        if (!m_Initialized)
        {
            keyType = &entryKeyType;
            valueType = &entryValueType;
            m_Initialized = true;
        }
        // The key node stands on the key alone and has no path; the value node below gets the map,
        // the key and the container's accessor.
        m_ContainerItems.push_back(ReflectTreeObject::ValueNode(
            entryKeyType, key.ToString(), "", ValueAccessorFactory::Create(key), std::nullopt, context, depth + 1));
        m_ContainerItems.push_back(ReflectTreeObject::ValueNode(
            entryValueType, value.ToString(), container.path,
            ValueAccessorFactory::Create(map, key, container.valueAccessor), std::nullopt, context, depth + 1));
    }
}

void ContainerInfo::ToStringBuilder(std::string& sb, ContainerType parentColType,
                                    const ReflectObjectPrintOption& option, int depth) const
{
    const bool isDictionary = parentColType == ContainerType::Dictionary;
    // Six stored nodes of a map print as "count: 3".
    const int count = isDictionary ? Count() / 2 : Count();
    sb += ReflectObjectInspectUtils::GetDepthLevel(depth);
    sb += "<Container>: {count: " + std::to_string(count) + ", type: ";
    sb += KindName(parentColType);
    sb += "} \n";
    for (std::size_t index = 0; index < m_ContainerItems.size(); ++index)
    {
        // The position matters only in a map, where it selects "<Key>" or "<Value>"; list items
        // print their own names.
        m_ContainerItems[index]->ToStringBuilder("- ", sb, parentColType, option, depth + 1,
                                                 isDictionary ? static_cast<int>(index) : 0);
    }
}

bool ReflectTreeObject::isContainer() const
{
    return contianerType == ContainerType::Dictionary || contianerType == ContainerType::ArrayOrList;
}

void ReflectTreeObject::SetContainerType()
{
    // A kind that is already set is kept. Without a type it stays Unknown, so a later call can
    // still settle it.
    if (contianerType == ContainerType::Unknown && type() != nullptr)
    {
        contianerType = KindOf(*type());
    }
}

// Makes a node for a type without an object. No accessor is set, so GetToStringValue answers
// "<NULL>" and SetValue raises an error until one is assigned.
Ref<ReflectTreeObject> ReflectTreeObject::Create(Debugger*, ReflectionTypeCache& typeCache, std::string name)
{
    const Ref<ReflectTreeObject> node = New<ReflectTreeObject>();
    node->typeCache = &typeCache;
    // Copied before the next line moves the name away.
    node->path = name;
    node->name = std::move(name);
    return node;
}

Ref<ReflectTreeObject> ReflectTreeObject::Create(const Type& type, std::string name, Value value)
{
    return Create(ReflectionUtility::GetOrNewTypeCache(type), std::move(name), std::move(value));
}

// The name doubles as the path, so the members of a node named "v" get paths such as "v.hp".
Ref<ReflectTreeObject> ReflectTreeObject::Create(ReflectionTypeCache& typeCache, std::string name, Value value)
{
    const Ref<ReflectTreeObject> node = New<ReflectTreeObject>();
    node->typeCache = &typeCache;
    node->path = name;
    node->name = std::move(name);
    node->valueAccessor = ValueAccessorFactory::Create(std::move(value));
    return node;
}

Ref<ReflectTreeObject> ReflectTreeObject::Create(Debugger*, std::string_view typeName, std::string name)
{
    const Ref<ReflectTreeObject> node = New<ReflectTreeObject>();
    node->typeCache = ReflectionUtility::GetTypeCacheWithinAssembly(typeName);
    node->name = std::move(name);
    return node;
}

// Answers the piece "count" of a member path. The node has no link to the container, so its number
// is the count at the time of the call.
Ref<ReflectTreeObject> ReflectTreeObject::Create(std::string input_path, int input_count)
{
    const Ref<ReflectTreeObject> node = Create(TypeOf<int>(), "<Count>", input_count);
    node->path = std::move(input_path);
    return node;
}

Ref<ReflectTreeObject> ReflectTreeObject::CreateTemp(const Value& retObject, std::string_view name)
{
    // An empty value has no type to build a node from, so the caller gets the shared placeholder
    // rather than null.
    if (!retObject.hasValue())
    {
        return None();
    }
    const Ref<ReflectTreeObject> node = Create(*retObject.type(), "<TEMP_" + std::string(name) + ">", retObject);
    // Create has copied the temporary name into the path; it is not a variable path, so it is
    // removed.
    node->path.clear();
    return node;
}

// The text serves as both name and value, and the path stays empty.
Ref<ReflectTreeObject> ReflectTreeObject::Placeholder(std::string_view text)
{
    const Ref<ReflectTreeObject> node = Create(TypeOf<Value>(), std::string(text), Value(text));
    node->path.clear();
    return node;
}

const Ref<ReflectTreeObject>& ReflectTreeObject::OutOfRange()
{
    // The static makes the node once. The tag type gives each placeholder a slot of its own; with
    // the same tag the four would overwrite one another. Every caller gets the same node, so a
    // change to it shows everywhere.
    static const Ref<ReflectTreeObject>& node = Immortal<Ref<ReflectTreeObject>, struct OutOfRangeTag>() =
        Placeholder("<OUT_OF_RANGE>");
    return node;
}

const Ref<ReflectTreeObject>& ReflectTreeObject::KeyNotFound()
{
    static const Ref<ReflectTreeObject>& node = Immortal<Ref<ReflectTreeObject>, struct KeyNotFoundTag>() =
        Placeholder("<KEY_NOT_FOUND>");
    return node;
}

const Ref<ReflectTreeObject>& ReflectTreeObject::None()
{
    static const Ref<ReflectTreeObject>& node = Immortal<Ref<ReflectTreeObject>, struct NoneTag>() =
        Placeholder("<NONE>");
    return node;
}

const Ref<ReflectTreeObject>& ReflectTreeObject::NULL_()
{
    static const Ref<ReflectTreeObject>& node = Immortal<Ref<ReflectTreeObject>, struct NullTag>() =
        Placeholder("<NULL>");
    return node;
}

// Makes the node of one member or item and expands it when it holds a list or map. Any other node
// returns without children; FindMember refreshes it, and so fills it, when a path steps onto it.
Ref<ReflectTreeObject> ReflectTreeObject::ValueNode(const Type& declaredType, std::string name, std::string path,
                                                    Ref<IValueAccessor> accessor,
                                                    std::optional<std::string_view> searchName,
                                                    ReflectDebuggerContext& context, int depth)
{
    // Read before the accessor is moved into the node.
    const Value value = accessor->GetValue();
    const Ref<ReflectTreeObject> node = New<ReflectTreeObject>();
    node->typeCache = &ReflectionUtility::GetOrNewTypeCache(declaredType);
    node->valueAccessor = std::move(accessor);
    node->name = std::move(name);
    node->path = std::move(path);
    node->SetContainerType();
    // Declared kind and value must agree: a member declared as a map whose value fails IsMap stays
    // a leaf without containerInfo.
    if (node->contianerType == ContainerType::Dictionary && IsMap(value))
    {
        node->containerInfo = New<ContainerInfo>();
        // The depth is passed on but not tested here. Only GetMemberWithin stops at
        // maxTravelDepth, so a list of lists is read in full even at the default limit of 1.
        node->containerInfo->VisitDictionary(*node, value, context, depth);
    }
    else if (node->contianerType == ContainerType::ArrayOrList && IsList(value))
    {
        node->containerInfo = New<ContainerInfo>();
        node->containerInfo->VisitArrayOrList(*node, value, context, depth);
    }
    else
    {
        return node;
    }
    // Only expanded containers get this far. A stop type keeps its items and merely skips the walk
    // over the container's own members.
    if (ReflectObjectInspectUtils::IsGetMemberWithinStop(declaredType))
    {
        return node;
    }
    if (const Ref<Object> object = value.object())
    {
        // The insertion reports false for an object that is in the set, which ends the walk at a
        // container already entered.
        if (!s_VisitHash().insert(object.identity()).second)
        {
            return node;
        }
    }
    // Nodes made by the walks here have a depth of at least 1, so at the default limit of 1 this
    // call returns at once.
    node->GetMemberWithin(searchName, context, depth);
    return node;
}

// Empties containerInfo but keeps the object and the node's kind, so that Refresh can fill it
// again.
void ReflectTreeObject::Cleanup()
{
    children.clear();
    if (containerInfo)
    {
        containerInfo->Cleanup();
    }
}

// Depth starts at 0 again, so the travel limit counts from this node and not from the root of a
// path. The second parameter is not used.
void ReflectTreeObject::Refresh(ReflectDebuggerContext& context, std::optional<std::string_view>)
{
    Cleanup();
    SetContainerType();
    const Value value = GetValue();
    if (contianerType == ContainerType::ArrayOrList || contianerType == ContainerType::Dictionary)
    {
        if (!containerInfo)
        {
            containerInfo = New<ContainerInfo>();
        }
        if (contianerType == ContainerType::ArrayOrList && IsList(value))
        {
            containerInfo->VisitArrayOrList(*this, value, context, 0);
        }
        else if (contianerType == ContainerType::Dictionary && IsMap(value))
        {
            containerInfo->VisitDictionary(*this, value, context, 0);
        }
        // A container leaves with items but without children, because Cleanup has emptied them and
        // nothing above refills them.
        return;
    }
    GetMembers(context);
}

void ReflectTreeObject::GetMembers(ReflectDebuggerContext& context)
{
    if (type() == nullptr || ReflectionUtility::DontGetMembers(*type()))
    {
        return;
    }
    if (isContainer())
    {
        for (std::size_t index = 0; index < children.size(); ++index)
        {
            const Ref<ReflectTreeObject> child = children[index];
            child->GetMembers(context);
        }
        return;
    }
    // GetMemberWithin appends, so a list that is already filled must be left alone or its members
    // would appear twice.
    if (children.empty())
    {
        GetMemberWithin(std::nullopt, context, 0);
    }
}

// Walks only the named member, then returns the first child of that name, or null. The walk
// appends, so a node from an earlier walk comes first and is the one returned. A container is not
// walked; only its present children are searched.
Ref<ReflectTreeObject> ReflectTreeObject::GetMember(std::string_view memberName, ReflectDebuggerContext& context)
{
    if (!isContainer())
    {
        GetMemberWithin(memberName, context, 0);
    }
    for (const Ref<ReflectTreeObject>& child : children)
    {
        if (child->name == memberName)
        {
            return child;
        }
    }
    return nullptr;
}

void ReflectTreeObject::GetMemberWithin(std::optional<std::string_view> searchName, ReflectDebuggerContext& context)
{
    GetMemberWithin(searchName, context, 0);
}

// Appends nodes for the visible fields, then for the visible properties, and leaves existing
// children in place. A search name admits exact matches only.
void ReflectTreeObject::GetMemberWithin(std::optional<std::string_view> searchName, ReflectDebuggerContext& context,
                                        int depth)
{
    // With a limit of 1, depth 0 passes and depth 1 stops; with a limit of 0 no members are listed
    // at all.
    if (depth >= context.maxTravelDepth || typeCache == nullptr)
    {
        return;
    }
    // Without this, a container entered by an earlier walk would count as visited and lose its
    // members in this one.
    s_VisitHash().clear();
    // Read once, so that all members below are taken from the same owner.
    const Value owner = GetValue();
    const std::vector<const Field*> fields = typeCache->GetVisibleFields();
    for (const Field* field : fields)
    {
        if (searchName && field->name != *searchName)
        {
            continue;
        }
        // A field "hp" of a node with the path "v" gets the path "v.hp". The search name goes
        // along, so it also filters the members of a container found here.
        children.push_back(ValueNode(Visible(*field->type), field->name, path + "." + field->name,
                                     ValueAccessorFactory::Create(owner, name, *field, valueAccessor), searchName,
                                     context, depth + 1));
    }
    const std::vector<const Property*> properties = typeCache->GetVisibleProperties();
    for (const Property* property : properties)
    {
        if (searchName && property->name != *searchName)
        {
            continue;
        }
        children.push_back(ValueNode(Visible(*property->type), property->name, path + "." + property->name,
                                     ValueAccessorFactory::Create(owner, name, *property, valueAccessor), searchName,
                                     context, depth + 1));
    }
}

void ReflectTreeObject::GetMemberFromChildren(std::string_view searchName, ReflectDebuggerContext& context)
{
    if (isContainer())
    {
        return;
    }
    // Loops over a copy, so a change to the children during the walk cannot invalidate the loop.
    const std::vector<Ref<ReflectTreeObject>> current = children;
    for (const Ref<ReflectTreeObject>& child : current)
    {
        // Each child starts at depth 0, so the default limit of 1 still opens this further level.
        child->GetMemberWithin(searchName, context, 0);
    }
}

// Splits one piece into name and index: "list[2]" returns "list" and sets indexKey to "2". A piece
// without a bracket, or with one at its start, is returned whole with an empty key. The depth
// index must lie inside memberName; FindMember checks that before it calls.
std::string ReflectTreeObject::GetSearchName(std::span<const std::string> memberName, int depthIndex,
                                             std::string& indexKey)
{
    const std::string& piece = memberName[static_cast<std::size_t>(depthIndex)];
    const std::size_t open = piece.find('[');
    if (open == std::string::npos || open == 0)
    {
        indexKey.clear();
        return piece;
    }
    const std::size_t close = piece.find(']', open + 1);
    // An unclosed bracket counts as no index: "list[2" gives "list" and an empty key.
    indexKey = close == std::string::npos ? std::string() : piece.substr(open + 1, close - open - 1);
    return piece.substr(0, open);
}

// True means that the index was dealt with and resultObj is the answer, which may be null or a
// placeholder. False, for an empty key or a node that is no container, lets FindMember carry on
// with the node itself.
bool ReflectTreeObject::GetKeyOf(std::string_view parentIndexKey, std::span<const std::string> memberName,
                                 int depthIndex, ReflectDebuggerContext& context, Ref<ReflectTreeObject>& resultObj)
{
    if (parentIndexKey.empty())
    {
        return false;
    }
    if (contianerType == ContainerType::ArrayOrList)
    {
        const std::optional<int> index = TryParse<int>(parentIndexKey);
        if (!index)
        {
            // For "list[x]" the answer is null, and the true below keeps FindMember from returning
            // the list instead.
            resultObj = nullptr;
        }
        else if (*index >= (containerInfo ? containerInfo->Count() : 0))
        {
            resultObj = OutOfRange();
        }
        else
        {
            // A negative index passes the test above, and IndexOf turns it into the out-of-range
            // node. With no pieces left, "list[-1]" therefore gives that placeholder.
            const Ref<ReflectTreeObject> item = containerInfo ? containerInfo->IndexOf(*index) : OutOfRange();
            resultObj = item->FindMember(memberName, depthIndex, context, std::nullopt);
        }
        return true;
    }
    if (contianerType == ContainerType::Dictionary)
    {
        // No entry has supplied a key type, so the text cannot be converted and no key can match.
        if (!containerInfo || containerInfo->keyType == nullptr)
        {
            resultObj = KeyNotFound();
            return true;
        }
        const Value map = GetValue();
        // The lookup needs a key of the map's own kind: with integer keys, the text "7" has to
        // become the number 7 first.
        const Value key = ReflectionUtility::Convert(*containerInfo->keyType, parentIndexKey);
        const std::optional<Value> value = FindMapValue(map, key);
        if (!value)
        {
            resultObj = KeyNotFound();
            return true;
        }
        // The entry reads and writes through the map, so that a change reaches the member that holds it; and the
        // pieces after the index resolve on the entry's value.
        const Ref<ReflectTreeObject> entry = New<ReflectTreeObject>();
        entry->typeCache = &ReflectionUtility::GetOrNewTypeCache(ItemType(*value, map.type()->elementType()));
        entry->name = "<TEMP_DICT_VAL = " + key.ToString() + ">";
        entry->valueAccessor = ValueAccessorFactory::Create(map, key, valueAccessor);
        // The index is used up, so none is passed on; depthIndex already points to the piece after
        // it.
        resultObj = entry->FindMember(memberName, depthIndex, context, std::nullopt);
        return true;
    }
    return false;
}

// Takes the pieces "list[2]" and "member" as follows: this node finds its child "list" and passes
// on depth 1 with the key "2"; the list hands over to item 2, still at depth 1; the item finds
// "member", which is called at depth 2, has no piece left and returns itself. Null means that a
// piece matched nothing.
Ref<ReflectTreeObject> ReflectTreeObject::FindMember(std::span<const std::string> memberName, int depthIndex,
                                                     ReflectDebuggerContext& context,
                                                     std::optional<std::string_view> parentIndexKey)
{
    // Comes first because the index lookup and the child search below both read what it rebuilds.
    Refresh(context, parentIndexKey);
    Ref<ReflectTreeObject> indexed;
    if (parentIndexKey && GetKeyOf(*parentIndexKey, memberName, depthIndex, context, indexed))
    {
        return indexed;
    }
    // An index on a node that is no container has no effect: "hp[3]" on a number ends here with
    // the node of "hp".
    if (depthIndex >= static_cast<int>(memberName.size()))
    {
        return Ref<ReflectTreeObject>(this);
    }
    std::string indexKey;
    const std::string searchName = GetSearchName(memberName, depthIndex, indexKey);
    // A map stores two nodes per entry, so 6 nodes answer 3. Pieces after "count" are not looked
    // at.
    if (isContainer() && searchName == "count")
    {
        const int count = containerInfo ? containerInfo->Count() : 0;
        return Create(path, contianerType == ContainerType::Dictionary ? count / 2 : count);
    }
    for (std::size_t index = 0; index < children.size(); ++index)
    {
        const Ref<ReflectTreeObject> child = children[index];
        if (child->name == searchName)
        {
            // The key is passed as a view of the local indexKey, which outlives the nested call.
            return child->FindMember(memberName, depthIndex + 1, context,
                                     indexKey.empty() ? std::nullopt : std::optional<std::string_view>(indexKey));
        }
    }
    return nullptr;
}

void ReflectTreeObject::SetValue(std::string_view strVal)
{
    if (type() == nullptr)
    {
        throw InvalidOperationError("type is null");
    }
    if (!valueAccessor)
    {
        throw InvalidOperationError("valueAccessor is null");
    }
    // The conversion runs before the write, so text that fails to convert leaves the value as it
    // was.
    valueAccessor->SetValue(ReflectionUtility::Convert(*type(), strVal));
}

void ReflectTreeObject::Invoke(Debugger& debugger, std::string_view member)
{
    Invoke(debugger, member, {});
}

// Finds the method by name, converts each text to the type of its parameter and hands the result
// to SetReturnValue, which prints it and puts it on the value stack. An unknown name or a wrong
// number of arguments raises ArgumentError before anything is called.
void ReflectTreeObject::Invoke(Debugger& debugger, std::string_view member, std::span<const std::string> args)
{
    const Method* method = typeCache != nullptr ? typeCache->GetMethod(member, methodBindingFlags) : nullptr;
    if (method == nullptr)
    {
        throw ArgumentError(Format("unable to find method {0}", member));
    }
    // Equal counts keep the parameter index in the loop below within range.
    if (args.size() != method->parameterTypes.size())
    {
        throw ArgumentError(
            Format("{0} takes {1} arguments, not {2}", member, method->parameterTypes.size(), args.size()));
    }
    std::vector<Value> arguments;
    for (std::size_t index = 0; index < args.size(); ++index)
    {
        arguments.push_back(ReflectionUtility::Convert(*method->parameterTypes[index], args[index]));
    }
    // A static method has no object, so it gets an empty target.
    const Value target = method->isStatic ? Value() : GetValue();
    debugger.SetReturnValue(method->Invoke(target, arguments));
}

// The capital "<NULL>" means a node without a type or accessor; the small "<null>" means that the
// accessor gave an empty value. Text is quoted, so an empty string can be told from both.
std::string ReflectTreeObject::GetToStringValue() const
{
    if (type() == nullptr || !valueAccessor)
    {
        return "<NULL>";
    }
    // Tested before the value is read; the items are printed separately by ContainerInfo.
    if (type()->kind() == TypeKind::List || type()->kind() == TypeKind::Map)
    {
        return "<ICollection>";
    }
    const Value value = GetValue();
    if (const std::string* text = value.TryGet<std::string>())
    {
        return "\"" + *text + "\"";
    }
    return value.hasValue() ? value.ToString() : "<null>";
}

std::string ReflectTreeObject::GetTypeName() const
{
    return type() != nullptr ? type()->name() : std::string("<NULL>");
}

// Appends one line for the node, then its children and its items one level deeper. An integer
// member "hp" of "v" with the value 5 prints at depth 1 as a tab and "hp: {value: 5, path: v.hp,
// }".
void ReflectTreeObject::ToStringBuilder(std::string_view linePrefix, std::string& sb, ContainerType parentColType,
                                        const ReflectObjectPrintOption& option, int depth, int childIndex) const
{
    sb += ReflectObjectInspectUtils::GetDepthLevel(depth);
    sb += linePrefix;
    if (parentColType == ContainerType::Dictionary)
    {
        // Relies on VisitDictionary storing each key just before its value.
        sb += childIndex % 2 == 0 ? "<Key>" : "<Value>";
    }
    else
    {
        sb += name;
    }
    sb += ": {";
    const bool isInContainer =
        parentColType == ContainerType::Dictionary || parentColType == ContainerType::ArrayOrList;
    // An item has no path of its own, so its value is shown whatever its type.
    if (option.verbose || (type() != nullptr && IsValueType(*type())) || isInContainer)
    {
        sb += "value: " + GetToStringValue() + ", ";
    }
    sb += "path: " + path + ", ";
    if (option.verbose)
    {
        sb += "," + GetTypeName() + "," + (isProperty ? "True" : "False");
    }
    sb += "}\n";
    for (const Ref<ReflectTreeObject>& child : children)
    {
        child->ToStringBuilder("", sb, contianerType, option, depth + 1, 0);
    }
    if (isContainer() && containerInfo)
    {
        containerInfo->ToStringBuilder(sb, contianerType, option, depth + 1);
    }
}

std::string ReflectTreeObject::ToStringBuilder(const ReflectObjectPrintOption& option, int depth, int childIndex) const
{
    // The recursive overload appends to this one string. Starting another print before this one
    // ends would clear the text collected so far.
    std::string& sb = Immortal<std::string, ReflectTreeObject>();
    sb.clear();
    ToStringBuilder("", sb, ContainerType::Unknown, option, depth, childIndex);
    // Returns a copy, so the caller's text survives the next print.
    return sb;
}

namespace
{

/// The indents by depth: the empty text, then one tab more per level.
std::vector<std::string>& s_DepthLevel()
{
    return Immortal<std::vector<std::string>, ReflectObjectInspectUtils>();
}

/// Texts of full names whose types the member walk does not enter.
constexpr std::array<std::string_view, 2> s_SearchStopAtNamespaceNames = {"System", "Engine"};

/// Whether the walk stops at a type, learnt on its first test.
HashMap<const Type*, bool>& s_SearchStopAtTypes()
{
    return Immortal<HashMap<const Type*, bool>, ReflectObjectInspectUtils>();
}

} // namespace

// Entry i holds i tabs, and a negative depth counts as 0. The reference points into a vector that
// may grow, so use it before asking for a deeper level.
const std::string& ReflectObjectInspectUtils::GetDepthLevel(int i)
{
    constexpr int k_MadeAtStart = 8;
    std::vector<std::string>& levels = s_DepthLevel();
    if (levels.empty())
    {
        for (int level = 0; level < k_MadeAtStart; ++level)
        {
            levels.emplace_back(static_cast<std::size_t>(level), '\t');
        }
    }
    const int wanted = std::max(i, 0);
    // Adds one level at a time: the first call with depth 10 makes the entries 0 to 7 above and 8
    // to 10 here.
    while (static_cast<int>(levels.size()) <= wanted)
    {
        levels.push_back(levels.back() + '\t');
    }
    return levels[static_cast<std::size_t>(wanted)];
}

// The answer is stored under the address of the type, so the test on the name runs once per type.
bool ReflectObjectInspectUtils::IsGetMemberWithinStop(const Type& memberType)
{
    HashMap<const Type*, bool>& stops = s_SearchStopAtTypes();
    if (const bool* known = stops.Find(&memberType))
    {
        return *known;
    }
    const std::string& fullName = memberType.fullName();
    // Matches anywhere in the full name and minds the case, so a class named "EngineSettings"
    // stops the walk too, in whatever namespace it lies.
    const bool isStop = std::ranges::any_of(
        s_SearchStopAtNamespaceNames, [&](std::string_view stop) { return fullName.find(stop) != std::string::npos; });
    stops.TryAdd(&memberType, isStop);
    return isStop;
}

} // namespace Palomir
