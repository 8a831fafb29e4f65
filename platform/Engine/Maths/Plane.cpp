/*
 * Intersects rays with planes, and culls boxes against the six planes taken from a view-projection
 * matrix. The box test relies on planes that face inwards, as the extraction makes them.
 */
#include "Engine/Maths/Plane.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Matrix4x4.h"
#include <algorithm>
#include <fmt/format.h>

namespace Engine
{
PMR_REFLECT(Plane)
{
    PMR_FIELD(normal);
    PMR_FIELD(distance);
}

namespace
{
// Dividing all four by the normal's length keeps the plane in place: (0, 2, 0, 6) becomes normal
// (0, 1, 0) with distance 3.
Plane PlaneFromCoefficients(Vector4 coefficients)
{
    const Vector4 unit = coefficients / coefficients.xyz().magnitude();
    return {unit.xyz(), unit.w};
}
} // namespace

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    const float approach = Vector3::Dot(ray.direction, normal);
    enter = Maths::Approximately(approach, 0.0f) ? 0.0f : -GetDistanceToPoint(ray.origin) / approach;
    return enter > 0.0f;
}

std::string Plane::ToString() const
{
    return fmt::format("(normal:{}, distance:{:.2f})", normal.ToString(), distance);
}

FrustumPlanes CalculateFrustumPlanes(const Matrix4x4& worldToProjection)
{
    FrustumPlanes planes;
    const Vector4 clipW = worldToProjection.GetRow(3);
    for (int axis = 0; axis < 3; ++axis)
    {
        // A visible point has -w <= axis <= w in clip space, so w + axis and w - axis are both at
        // least 0 inside.
        planes[2 * axis] = PlaneFromCoefficients(clipW + worldToProjection.GetRow(axis));
        planes[2 * axis + 1] = PlaneFromCoefficients(clipW - worldToProjection.GetRow(axis));
    }
    return planes;
}

bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds)
{
    return std::ranges::none_of(planes, [&bounds](const Plane& plane) {
        // The box's half-size along the normal, using the normal's absolute components.
        const float reach = Vector3::Dot(bounds.extents, Vector3::Max(plane.normal, -plane.normal));
        return plane.GetDistanceToPoint(bounds.center) + reach < 0.0f;
    });
}
} // namespace Engine
