#pragma once

#include "Engine/Maths/Ray.h"

namespace Engine
{
struct Matrix4x4;

/// An axis-aligned box. Its faces count as inside.
struct Bounds
{
    Vector3 center;
    Vector3 extents; ///< Half the size.

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void setSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    void SetMinMax(Vector3 min, Vector3 max);

    /// Grows just enough to hold the point or the box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    /// Adds to the size, half on each side.
    void Expand(Vector3 amount);
    void Expand(float amount);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;

    /// `distance` is where the ray enters the box; it is negative when the ray starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;

    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;

    /// The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Matrix4x4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
    std::string ToString() const;
};
} // namespace Engine
