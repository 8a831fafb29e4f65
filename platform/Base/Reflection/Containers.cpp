/*
 * Reads and edits lists and maps inside a `Value` without knowing their C++ types. The box's
 * `Type` supplies a `TypeShape` with the container's operations, and the shapes of the element and
 * key types box and unbox single items. Queries answer a value of the wrong kind with false, 0 or
 * an empty result, while access to one item or entry goes through `ShapeOf`, which raises.
 */
#include "Base/Reflection/Containers.h"

#include "Base/Errors.h"
#include "Base/Reflection/Type.h"

namespace Engine
{
namespace
{

// The kind must match exactly, except that an optional passes for a list. An empty `Value` has no
// type and raises too, so callers may use `type()` unchecked afterwards.
const Detail::TypeShape& ShapeOf(const Value& value, TypeKind kind, const char* what)
{
    const Type* type = value.type();
    if (type == nullptr || (type->kind() != kind && !(kind == TypeKind::List && type->kind() == TypeKind::Optional)))
    {
        throw ArgumentError(std::string("The value is not a ") + what);
    }
    return type->shape();
}

// The count is read from the live container, so an empty optional rejects index 0 and a filled one
// accepts only 0.
void CheckIndex(const Detail::TypeShape& shape, const void* list, std::size_t index)
{
    if (index >= shape.count(list))
    {
        throw RangeError("The index lies outside the list");
    }
}

} // namespace

bool IsList(const Value& value)
{
    const Type* type = value.type();
    return type != nullptr && (type->kind() == TypeKind::List || type->kind() == TypeKind::Optional);
}

bool IsMap(const Value& value)
{
    const Type* type = value.type();
    return type != nullptr && type->kind() == TypeKind::Map;
}

std::size_t ContainerCount(const Value& value)
{
    return IsList(value) || IsMap(value) ? value.type()->shape().count(value.data()) : 0;
}

std::vector<Value> ListItems(const Value& list)
{
    std::vector<Value> items;
    if (!IsList(list))
    {
        return items;
    }
    const Detail::TypeShape& shape = list.type()->shape();
    const Detail::TypeShape& element = list.type()->elementType()->shape();
    // The shape's functions take a mutable address for reading as well; the items are only boxed
    // here, not written.
    void* address = const_cast<void*>(list.data());
    const std::size_t count = shape.count(address);
    for (std::size_t index = 0; index < count; ++index)
    {
        shape.withElement(address, index, [&](void* item) { items.push_back(element.box(item)); });
    }
    return items;
}

Value GetListItem(const Value& list, std::size_t index)
{
    const Detail::TypeShape& shape = ShapeOf(list, TypeKind::List, "list");
    void* address = const_cast<void*>(list.data());
    CheckIndex(shape, address, index);
    Value item;
    const Detail::TypeShape& element = list.type()->elementType()->shape();
    shape.withElement(address, index, [&](void* at) { item = element.box(at); });
    return item;
}

void SetListItem(Value& list, std::size_t index, const Value& item)
{
    const Detail::TypeShape& shape = ShapeOf(list, TypeKind::List, "list");
    void* address = list.data();
    CheckIndex(shape, address, index);
    const Detail::TypeShape& element = list.type()->elementType()->shape();
    shape.withElement(address, index, [&](void* at) { element.unbox(item, at); });
}

std::vector<std::pair<Value, Value>> MapEntries(const Value& map)
{
    std::vector<std::pair<Value, Value>> entries;
    if (!IsMap(map))
    {
        return entries;
    }
    const Detail::TypeShape& keyShape = map.type()->keyType()->shape();
    const Detail::TypeShape& valueShape = map.type()->elementType()->shape();
    map.type()->shape().forEachPair(
        map.data(), [&](void* key, void* value) { entries.emplace_back(keyShape.box(key), valueShape.box(value)); });
    return entries;
}

// Boxes one key after another and compares the boxes, so the cost grows with the size of the map.
// After a match `!found` stops further boxing, though the walk itself runs to the end.
std::optional<Value> FindMapValue(const Value& map, const Value& key)
{
    const Detail::TypeShape& shape = ShapeOf(map, TypeKind::Map, "map");
    const Detail::TypeShape& keyShape = map.type()->keyType()->shape();
    const Detail::TypeShape& valueShape = map.type()->elementType()->shape();
    std::optional<Value> found;
    shape.forEachPair(map.data(), [&](void* entryKey, void* value) {
        if (!found && keyShape.box(entryKey) == key)
        {
            found = valueShape.box(value);
        }
    });
    return found;
}

void SetMapValue(Value& map, const Value& key, const Value& value)
{
    const Detail::TypeShape& shape = ShapeOf(map, TypeKind::Map, "map");
    const Type& keyType = *map.type()->keyType();
    const Type& valueType = *map.type()->elementType();
    // The key must have exactly the map's key type, because `emplace` gets its raw bytes. The
    // value may also be an instance of the value type, since `unbox` converts it. Checking both
    // before `emplace` keeps a refused call from leaving a new entry behind.
    if (key.type() != &keyType || (value.type() != &valueType && !valueType.IsInstance(value)))
    {
        throw CastError("The entry is not of the map's types");
    }
    void* at = shape.emplace(map.data(), key.data());
    valueType.shape().unbox(value, at);
}

} // namespace Engine
