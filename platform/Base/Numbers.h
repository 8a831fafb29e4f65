#pragma once

#include "Base/Errors.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Engine
{

/// Drops the fraction. Unlike a cast it is defined for every input: NaN gives 0 and huge values saturate.
template <std::integral To = std::int32_t, std::floating_point From>
constexpr To ToInt(From value)
{
    using Limits = std::numeric_limits<To>;
    if (value != value)
    {
        return 0;
    }
    if (value >= static_cast<From>(Limits::max()))
    {
        return Limits::max();
    }
    return value <= static_cast<From>(Limits::min()) ? Limits::min() : static_cast<To>(value);
}

/// Converts between integer types, raising OverflowError when the value does not fit.
template <std::integral To, std::integral From>
constexpr To Narrow(From value)
{
    if (!std::in_range<To>(value))
    {
        throw OverflowError("The value is too large or too small for its type.");
    }
    return static_cast<To>(value);
}

} // namespace Engine
