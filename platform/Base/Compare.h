#pragma once

#include "Base/Text/Culture.h"

#include <type_traits>

namespace Engine
{

/// A total order: negative, zero or positive. NaN equals NaN and lies below every number, and 0 equals -0.
template <class T>
    requires std::is_arithmetic_v<T>
constexpr int CompareValues(T a, T b)
{
    if (a != a || b != b)
    {
        return (a == a) - (b == b);
    }
    return (a > b) - (a < b);
}

/// Texts are ordered as a dictionary orders them.
inline int CompareValues(std::string_view a, std::string_view b)
{
    return CompareLinguistic(a, b);
}

} // namespace Engine
