#pragma once

#include "Engine/Maths/Vector3.h"

namespace Engine
{
/// A half-line from an origin.
struct Ray
{
    Vector3 origin;
    Vector3 direction; ///< Of length 1, or zero.

    constexpr Ray() = default;

    /// The direction may have any length; it is normalised.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    constexpr bool operator==(const Ray&) const = default;
    std::string ToString() const;
};
} // namespace Engine
