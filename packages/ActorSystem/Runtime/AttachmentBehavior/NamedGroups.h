#pragma once

#include "Base/Objects/Object.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Palomir::ActorSystem
{

/// Stands for the index of a node, material or skin group where there is none.
inline constexpr int k_NoGroup = -1;

/// The index of the first group whose `name` is that, or `k_NoGroup`.
template <class Group>
int FindGroup(const std::vector<Group>& groups, std::string_view name)
{
    const auto found = std::ranges::find(groups, name, &Group::name);
    return found != groups.end() ? static_cast<int>(found - groups.begin()) : k_NoGroup;
}

/// Sets up the named group and makes it the active one. False when it is unknown or active already.
template <class Group>
bool SwitchGroup(const std::vector<Group>& groups, std::string_view name, int& activeIndex)
{
    const int index = FindGroup(groups, name);
    if (index == k_NoGroup || index == activeIndex)
    {
        return false;
    }
    groups[index].Setup();
    activeIndex = index;
    return true;
}

} // namespace Palomir::ActorSystem
