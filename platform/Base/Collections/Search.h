#pragma once

#include <algorithm>
#include <ranges>

namespace Engine
{

/// The first item that matches, or null.
template <class List, class Predicate>
auto* FindFirst(List& list, Predicate isMatch)
{
    const auto found = std::ranges::find_if(list, isMatch);
    return found != std::ranges::end(list) ? &*found : nullptr;
}

/// A copy of the first item that matches, or a default one, such as an empty reference.
template <class List, class Predicate>
std::ranges::range_value_t<List> FirstOrDefault(const List& list, Predicate isMatch)
{
    const auto* found = FindFirst(list, isMatch);
    return found != nullptr ? *found : std::ranges::range_value_t<List>();
}

} // namespace Engine
