#pragma once

#include "Base/Collections/Lists.h"
#include "Base/Compare.h"
#include "Core/Runtime/Extensions/ObjectExtends.h"

#include <span>

namespace Palomir
{

/// List operations that work in place, without allocating. Main thread only.
class ListExtends
{
public:
    template <std::ranges::sized_range List>
    static bool IsNullOrEmpty(const List& list)
    {
        return std::empty(list);
    }

    template <class List>
    static bool IsNullOrEmpty(const List* list)
    {
        return list == nullptr || std::empty(*list);
    }

    /// Removes the matching items from `startIndex` on and answers how many. The others keep their order, and each
    /// item is tested once. A negative start raises `RangeError`.
    template <class T, std::predicate<const T&> Match>
    static int RemoveAllWhere(std::vector<T>& list, Match match, int startIndex = 0)
    {
        if (startIndex >= CountOf(list))
        {
            return 0;
        }
        const auto keptEnd = std::remove_if(list.begin() + CheckIndex(startIndex, list.size()), list.end(), match);
        const int removedCount = static_cast<int>(list.end() - keptEnd);
        list.erase(keptEnd, list.end());
        return removedCount;
    }

    /// Removes the items that `CompareValues` ranks equal to the value.
    template <class T>
    static int RemoveAllWhere(std::vector<T>& list, std::type_identity_t<T> compareVal)
    {
        return RemoveAllWhere(list, [&](const T& item) { return CompareValues(item, compareVal) == 0; });
    }

    template <std::integral T>
    static int RemoveZero(std::vector<T>& list)
    {
        return RemoveAllWhere(list, T{0});
    }

    /// Removes the slots that were set to null. A reference to a destroyed object stays.
    template <class T>
    static int RemoveNull(std::vector<T>& list, int startIndex = 0)
    {
        return RemoveAllWhere(list, [](const T& item) { return IsNull(item); }, startIndex);
    }

    /// Removes the null slots and the references to destroyed objects.
    template <class T>
    static int RemoveNullEngineObject(std::vector<Ref<T>>& list, int startIndex = 0)
    {
        return RemoveAllWhere(list, &IsEngineObjectNull<T>, startIndex);
    }

    template <class T>
    static bool IsNull(const Ref<T>& obj)
    {
        return ObjectExtends::IsNotDefined(obj);
    }

    /// For delegates and other things that can be null.
    template <class T>
    static bool IsNull(const T& obj)
    {
        return obj == nullptr;
    }

    template <class T>
    static bool IsEngineObjectNull(const Ref<T>& obj)
    {
        return ObjectExtends::IsEqualsNull(obj);
    }

    /// Moves one item; those between move one place towards where it was. Raises `RangeError`.
    template <class List>
    static void Shift(List& list, int fromIndex, int toIndex)
    {
        if (fromIndex == toIndex)
        {
            return;
        }
        const auto from = std::begin(list) + CheckIndex(fromIndex, std::size(list));
        const auto to = std::begin(list) + CheckIndex(toIndex, std::size(list));
        if (from < to)
        {
            std::rotate(from, from + 1, to + 1);
        }
        else
        {
            std::rotate(to, from, from + 1);
        }
    }

    /// Shuffles in place and returns the list. It has a generator of its own, so the game's seeded sequence is left
    /// alone.
    template <class List>
    static List& Shuffle(List& list)
    {
        for (int count = CountOf(list); count > 1; --count)
        {
            std::iter_swap(std::begin(list) + NextRandomIndex(count), std::begin(list) + (count - 1));
        }
        return list;
    }

    /// Appends the integers of a message's repeated field.
    static void Concat(std::vector<int>& sourceList, std::span<const int> repeatedField);

private:
    static int NextRandomIndex(int count);
};

/// Operations on lists of a fixed length.
class ArrayExtends
{
public:
    /// Whether `CompareValues` ranks some item equal to `b`.
    template <class Array, class T>
    static bool Contains(const Array& thisArray, const T& b)
    {
        return std::ranges::any_of(thisArray, [&](const auto& item) { return CompareValues(item, b) == 0; });
    }

    /// Sets every item to its default value; the length stays.
    template <class Array>
    static void Clear(Array& thisArray)
    {
        std::fill(std::begin(thisArray), std::end(thisArray), std::ranges::range_value_t<Array>{});
    }
};

/// Operations on `HashMap` and `OrderedMap`.
class DictionaryExtends
{
public:
    /// Copies every pair over; a key that is present takes the new value.
    template <class Map, class OtherMap>
    static void Concat(Map& orgDict, const OtherMap& copyDict)
    {
        for (const auto& [key, value] : copyDict)
        {
            orgDict.Set(key, value);
        }
    }
};

} // namespace Palomir
