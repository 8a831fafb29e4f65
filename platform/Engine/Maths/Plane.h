#pragma once

#include "Engine/Maths/Bounds.h"
#include <array>
#include <span>

namespace Engine
{
/// The points p with Dot(normal, p) + distance = 0. The normal points to the positive side.
struct Plane
{
    Vector3 normal; ///< Of length 1; the constructors normalise it.
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : Plane(normal, -Vector3::Dot(normal.normalized(), point)) {}

    /// Seen from the positive side, the three points run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Negative behind the plane.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    /// Whether the plane lies ahead on the ray. `enter` is the distance along it: negative behind, 0 when parallel.
    bool Raycast(const Ray& ray, float& enter) const;

    constexpr bool operator==(const Plane&) const = default;
    std::string ToString() const;
};

/// The left, right, bottom, top, near and far planes of a view, facing inwards.
using FrustumPlanes = std::array<Plane, 6>;

/// The frustum of a projection matrix multiplied by a view matrix.
FrustumPlanes CalculateFrustumPlanes(const Matrix4x4& worldToProjection);

/// False when the box lies wholly behind one of the planes.
bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
} // namespace Engine
