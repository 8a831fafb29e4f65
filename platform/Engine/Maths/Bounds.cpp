/*
 * Keeps an axis-aligned box as a centre and half its size, and derives the corners whenever a test
 * needs them. Growing goes through SetMinMax, which turns corners back into that form. The
 * containment, overlap and ray tests treat the axes separately and need all three to agree.
 */
#include "Engine/Maths/Bounds.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Matrix4x4.h"
#include <algorithm>

namespace Engine
{
PMR_REFLECT(Bounds)
{
    PMR_FIELD(center);
    PMR_FIELD(extents);
}

namespace
{
// Not an ordering: two points can each fail against the other. A NaN component fails too.
bool NowhereAbove(Vector3 a, Vector3 b)
{
    return a.x <= b.x && a.y <= b.y && a.z <= b.z;
}
} // namespace

void Bounds::SetMinMax(Vector3 min, Vector3 max)
{
    setSize(max - min);
    // Uses the extents just set, so setSize must come first.
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point)
{
    // A box of no size stands for the point. A default box already holds the origin, so start from
    // the first point to enclose points alone.
    Encapsulate(Bounds(point, Vector3::zero));
}

void Bounds::Encapsulate(const Bounds& other)
{
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(Vector3 amount)
{
    extents += amount * 0.5f;
}

void Bounds::Expand(float amount)
{
    Expand(Vector3::one * amount);
}

bool Bounds::Contains(Vector3 point) const
{
    return NowhereAbove(min(), point) && NowhereAbove(point, max());
}

bool Bounds::Intersects(const Bounds& other) const
{
    return NowhereAbove(min(), other.max()) && NowhereAbove(other.min(), max());
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    distance = 0.0f;
    float enter = -Maths::Infinity;
    float exit = Maths::Infinity;
    for (const auto axis : Vector3::Components)
    {
        const float offset = center.*axis - ray.origin.*axis;
        const float speed = ray.direction.*axis;
        if (speed != 0.0f)
        {
            // Takes the sign of the speed, so `enter` is the near face from either side: centre 5,
            // extent 1 is entered at 4 from origin 0 going up and at 5 - 1 = 4 from origin 10
            // going down.
            const float reach = std::copysign(extents.*axis, speed);
            enter = std::max(enter, (offset - reach) / speed);
            exit = std::min(exit, (offset + reach) / speed);
        }
        else if (std::abs(offset) > extents.*axis)
        {
            return false;
        }
    }
    // Misses when one axis is left before another is entered, or when the whole box lies behind
    // the origin.
    if (enter > exit || exit < 0.0f)
    {
        return false;
    }
    distance = enter;
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const
{
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return Vector3::Min(Vector3::Max(point, min()), max());
}

float Bounds::SqrDistance(Vector3 point) const
{
    return (ClosestPoint(point) - point).sqrMagnitude();
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const
{
    Bounds result(matrix.MultiplyPoint3x4(center), Vector3::zero);
    for (const Vector3 axis : {Vector3::right, Vector3::up, Vector3::forward})
    {
        const Vector3 halfEdge = matrix.MultiplyVector(Vector3::Scale(axis, extents));
        // Adds absolute half edges: a cube with extents of 1 turned 45 degrees about z gets 0.707
        // + 0.707 = 1.414 in x and y.
        result.extents += Vector3::Max(halfEdge, -halfEdge);
    }
    return result;
}

std::string Bounds::ToString() const
{
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}
} // namespace Engine
