#pragma once

#include "Base/Reflection/Value.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Engine
{

/// Boxed lists and maps, item by item. Lists and maps are values: a change is made in the box, and reaches the live
/// object only when the box is written back through the member that holds it.

/// Whether the value holds a list (an optional counts as one of at most one item) or a map.
bool IsList(const Value& value);
bool IsMap(const Value& value);

/// The number of items of a list or entries of a map; 0 for anything else.
std::size_t ContainerCount(const Value& value);

/// The list's items, each boxed; empty for anything else.
std::vector<Value> ListItems(const Value& list);
/// Raises `RangeError` for an index outside the list and `ArgumentError` for a value that is no list.
Value GetListItem(const Value& list, std::size_t index);
/// Raises as `GetListItem` does, and `CastError` for an item of another type.
void SetListItem(Value& list, std::size_t index, const Value& item);

/// The map's entries in its own order, each boxed; empty for anything else.
std::vector<std::pair<Value, Value>> MapEntries(const Value& map);
/// The value under a key equal to `key`, or none. Raises `ArgumentError` for a value that is no map.
std::optional<Value> FindMapValue(const Value& map, const Value& key);
/// Adds or replaces. Raises `CastError` for a key or a value of another type.
void SetMapValue(Value& map, const Value& key, const Value& value);

} // namespace Engine
