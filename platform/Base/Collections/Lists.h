#pragma once

#include "Base/Collections/CollectionErrors.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace Engine
{

/// The item at an index that came from a caller or a file; raises RangeError.
template <class List>
decltype(auto) At(List&& list, std::int64_t index)
{
    return list[CheckIndex(index, std::size(list))];
}

/// The size as the `int` that counts and indices are kept in.
template <class List>
int CountOf(const List& list)
{
    return static_cast<int>(std::size(list));
}

/// The position of the first equal item, or -1.
template <class List, class Item>
    requires(!TextLike<List>)
int IndexOf(const List& list, const Item& item)
{
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found != std::end(list) ? static_cast<int>(std::distance(std::begin(list), found)) : -1;
}

template <class List, class Item>
    requires(!TextLike<List>)
bool Contains(const List& list, const Item& item)
{
    return IndexOf(list, item) >= 0;
}

/// Raises RangeError.
template <class T>
void RemoveAt(std::vector<T>& list, std::int64_t index)
{
    // The item ends after the list is whole again, since its destructor may use the list.
    [[maybe_unused]] const T removed = std::move(At(list, index));
    list.erase(list.begin() + index);
}

/// Removes the last item and gives it; raises RangeError when there is none.
template <class T>
T PopLast(std::vector<T>& list)
{
    T last = std::move(At(list, CountOf(list) - 1));
    list.pop_back();
    return last;
}

/// Removes the first equal item; false when there is none.
template <class T, class Item>
bool RemoveFirst(std::vector<T>& list, const Item& item)
{
    const int index = IndexOf(list, item);
    if (index >= 0)
    {
        RemoveAt(list, index);
    }
    return index >= 0;
}

/// Inserts before `index`, which may equal the size; raises RangeError.
template <class T>
void InsertAt(std::vector<T>& list, std::int64_t index, std::type_identity_t<T> item)
{
    CheckIndex(index, list.size() + 1);
    list.insert(list.begin() + index, std::move(item));
}

/// Appends the item unless an equal one is present, and tells whether it did.
template <class T>
bool AddUnique(std::vector<T>& list, std::type_identity_t<T> item)
{
    if (Contains(list, item))
    {
        return false;
    }
    list.push_back(std::move(item));
    return true;
}

/// Sorts stably and without allocating. Unlike the standard sorts it stays inside the list whatever `less` answers,
/// so a comparer from game code, or a NaN, costs at worst an odd order.
template <std::random_access_iterator Iterator, class Less>
void StableSort(Iterator first, Iterator last, Less&& less);

/// Merges the neighbouring sorted runs [first, middle) and [middle, last) by rotations.
template <class Iterator, class Less>
void MergeRuns(Iterator first, Iterator middle, Iterator last, Less& less)
{
    if (first == middle || middle == last || !less(*middle, *(middle - 1)))
    {
        return;
    }
    if (last - first == 2)
    {
        std::iter_swap(first, middle);
        return;
    }
    Iterator leftCut = first + (middle - first) / 2;
    Iterator rightCut = middle + (last - middle) / 2;
    if (middle - first > last - middle)
    {
        rightCut = std::partition_point(middle, last, [&](auto& item) { return less(item, *leftCut); });
    }
    else
    {
        leftCut = std::partition_point(first, middle, [&](auto& item) { return !less(*rightCut, item); });
    }
    const Iterator joint = std::rotate(leftCut, middle, rightCut);
    MergeRuns(first, leftCut, joint, less);
    MergeRuns(joint, rightCut, last, less);
}

template <std::random_access_iterator Iterator, class Less>
void StableSort(Iterator first, Iterator last, Less&& less)
{
    if (last - first > 1)
    {
        const Iterator middle = first + (last - first) / 2;
        StableSort(first, middle, less);
        StableSort(middle, last, less);
        MergeRuns(first, middle, last, less);
    }
}

template <class List, class Less = std::less<>>
void StableSort(List& list, Less less = {})
{
    StableSort(std::begin(list), std::end(list), less);
}

} // namespace Engine
