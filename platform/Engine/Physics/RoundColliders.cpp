/*
 * Treats spheres and capsules alike as a segment with a radius in world space. Each type supplies
 * that segment through `worldShape`, and the base derives both the bounds and the ray hit from it.
 * A sphere is a segment whose ends coincide.
 */
#include "Engine/Physics/RoundColliders.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT(RoundCollider, Collider)
{
    PMR_FIELD(center);
    PMR_FIELD(radius);
}

PMR_REFLECT(SphereCollider, RoundCollider)
{
}

PMR_REFLECT(CapsuleCollider, RoundCollider)
{
    PMR_FIELD(height);
    PMR_FIELD(direction);
}

namespace
{

/// The first t at which offset + t * direction is `radius` long; infinity when it never is.
float EntryDistance(Vector3 offset, Vector3 direction, float radius)
{
    // Zero when a ray runs along a capsule's axis and is projected across it; dividing by it would
    // fail, and such a ray can enter only through a cap.
    const float sqrSpeed = direction.sqrMagnitude();
    if (sqrSpeed == 0.0f)
    {
        return Maths::Infinity;
    }
    // Measured from the closest approach, which keeps its precision for a ray from far away.
    const float closest = -Vector3::Dot(offset, direction) / sqrSpeed;
    // With offset (3, 0, -10), direction (0, 0, 1) and radius 5, the closest approach is at 10, 25
    // - 9 = 16 remains, and the entry is at 10 - 4 = 6. A ray that only grazes counts as a miss.
    const float sqrHalfChord = radius * radius - (offset + direction * closest).sqrMagnitude();
    return sqrHalfChord > 0.0f ? closest - std::sqrt(sqrHalfChord / sqrSpeed) : Maths::Infinity;
}

} // namespace

Bounds RoundCollider::bounds() const
{
    const Capsule shape = worldShape();
    Bounds box(shape.start, Vector3::zero);
    box.Encapsulate(shape.end);
    // `Expand` adds to the whole size, so twice the radius puts one radius on each side.
    box.Expand(2.0f * shape.radius);
    return box;
}

// Mirroring gives negative factors, which would turn the radius negative.
Vector3 RoundCollider::absoluteScale() const
{
    const Vector3 scale = transform()->lossyScale();
    return Vector3::Max(scale, -scale);
}

std::optional<Collider::SurfaceHit> RoundCollider::Intersect(const Ray& ray) const
{
    const Capsule shape = worldShape();
    const Vector3 axis = shape.end - shape.start;
    const auto fractionAlongAxis = [&](float distance) {
        const float along = Vector3::Dot(ray.GetPoint(distance) - shape.start, axis);
        // A sphere has no axis to divide by, so its fraction is 0.
        return axis != Vector3::zero ? along / axis.sqrMagnitude() : 0.0f;
    };

    float distance = std::min(EntryDistance(ray.origin - shape.start, ray.direction, shape.radius),
                              EntryDistance(ray.origin - shape.end, ray.direction, shape.radius));
    // Seen along the axis, the side is a circle. The hit counts only between the segment's ends,
    // as beyond them the caps take over.
    const float toSide = EntryDistance(Vector3::ProjectOnPlane(ray.origin - shape.start, axis),
                                       Vector3::ProjectOnPlane(ray.direction, axis), shape.radius);
    if (toSide < distance && fractionAlongAxis(toSide) >= 0.0f && fractionAlongAxis(toSide) <= 1.0f)
    {
        distance = toSide;
    }
    if (distance == Maths::Infinity)
    {
        return std::nullopt;
    }
    // On a cap the fraction falls outside 0 to 1, and the normal is right only because `Lerp`
    // stops at the segment's end.
    const Vector3 onAxis = Vector3::Lerp(shape.start, shape.end, fractionAlongAxis(distance));
    return SurfaceHit{distance, ray.GetPoint(distance) - onAxis};
}

RoundCollider::Capsule SphereCollider::worldShape() const
{
    const Vector3 middle = transform()->TransformPoint(center);
    const Vector3 scale = absoluteScale();
    return {middle, middle, radius * std::max({scale.x, scale.y, scale.z})};
}

RoundCollider::Capsule CapsuleCollider::worldShape() const
{
    const Vector3 scale = absoluteScale();
    // The radius follows the two axes across the capsule. With the default sizes and scale (1, 3,
    // 2) it is 0.5 * 2 = 1, and half the segment is 0.5 * 2 * 3 - 1 = 2. `direction` is used as an
    // index, so it must be 0 to 2.
    const float worldRadius = radius * std::max(scale[(direction + 1) % 3], scale[(direction + 2) % 3]);
    Vector3 halfAxis;
    // A capsule shorter than its width shrinks to a ball.
    halfAxis[direction] = std::max(0.0f, 0.5f * height * scale[direction] - worldRadius);
    halfAxis = transform()->TransformDirection(halfAxis);
    const Vector3 middle = transform()->TransformPoint(center);
    return {middle - halfAxis, middle + halfAxis, worldRadius};
}

} // namespace Engine
