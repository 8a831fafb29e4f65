#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Quaternion.h"

#include <gmock/gmock.h>
#include <ostream>

namespace Engine
{
/// Matches a vector or colour whose components each lie within the tolerance of the expected ones.
template <class V>
auto IsNear(V expected, float tolerance = 1e-4f)
{
    const auto isNear = [=](const V& actual) {
        return std::ranges::all_of(V::Components,
                                   [&](auto field) { return std::abs(actual.*field - expected.*field) <= tolerance; });
    };
    return testing::ResultOf("being near " + expected.ToString(), isNear, true);
}

/// Matches the same rotation, in either of its two signs.
inline auto IsNear(Quaternion expected, float tolerance = 1e-4f)
{
    const auto isNear = [=](Quaternion actual) {
        const Quaternion difference = Quaternion::Inverse(expected) * actual;
        return Vector4(difference.x, difference.y, difference.z, std::abs(difference.w) - 1.0f).magnitude() <=
               tolerance;
    };
    return testing::ResultOf("being near " + expected.ToString(), isNear, true);
}

/// Shows these values as numbers in failure messages.
template <class V>
    requires std::derived_from<V, ComponentArithmetic<V>> || std::same_as<V, Quaternion>
std::ostream& operator<<(std::ostream& stream, const V& value)
{
    return stream << value.ToString();
}
} // namespace Engine
