#include "Core/Runtime/Logging/WirePen.h"

#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Maths/Quaternion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Palomir
{

namespace
{

constexpr int k_FullTurn = 360;
constexpr int k_HalfTurn = 180;
constexpr int k_CircleStep = 4;
constexpr int k_SphereStep = 10;

constexpr std::array k_Axes{Vector3::right, Vector3::up, Vector3::forward};

/// Four radii at right angles to the axis, each a quarter turn from the last.
std::array<Vector3, 4> Spokes(Vector3 axis, float radius)
{
    const Quaternion facing = Quaternion::LookRotation(axis);
    const Vector3 right = facing * Vector3::right * radius;
    const Vector3 up = facing * Vector3::up * radius;
    return {right, up, -right, -up};
}

Vector3 Turned(Vector3 spoke, Vector3 axis, float angle)
{
    return Quaternion::AngleAxis(angle, axis) * spoke;
}

} // namespace

void WirePen::Line(Vector3 start, Vector3 end) const
{
    if (m_Timing)
    {
        DebugLines::DrawLine(start, end, m_Color, m_Timing->duration, m_Timing->depthTest);
        return;
    }
    const Color former = std::exchange(Gizmos::color, m_Color);
    Gizmos::DrawLine(start, end);
    Gizmos::color = former;
}

void WirePen::Arc(Vector3 center, Vector3 axis, Vector3 spoke, int angle, int step) const
{
    Vector3 last = center + spoke;
    for (int done = 0; done < angle; done += step)
    {
        const Vector3 next = center + Turned(spoke, axis, static_cast<float>(std::min(done + step, angle)));
        Line(std::exchange(last, next), next);
    }
}

void WirePen::Point(Vector3 position, float scale) const
{
    for (const Vector3 axis : k_Axes)
    {
        Line(position + axis * (scale / 2), position - axis * (scale / 2));
    }
}

void WirePen::Box(const Matrix4x4& space, const Bounds& box) const
{
    // A corner's number has one bit per axis, and an edge joins two corners that differ in one bit.
    const auto corner = [&](int bits) {
        const auto side = [&](int bit) { return (bits & bit) != 0 ? box.max() : box.min(); };
        return space.MultiplyPoint3x4({side(1).x, side(2).y, side(4).z});
    };
    constexpr int k_CornerCount = 8;
    for (int from = 0; from < k_CornerCount; ++from)
    {
        for (const int bit : {1, 2, 4})
        {
            if ((from & bit) == 0)
            {
                Line(corner(from), corner(from | bit));
            }
        }
    }
}

void WirePen::Circle(Vector3 center, Vector3 normal, float radius) const
{
    Arc(center, normal, Spokes(normal, radius).front(), k_FullTurn, k_CircleStep);
}

void WirePen::Sphere(Vector3 center, float radius) const
{
    for (const Vector3 axis : k_Axes)
    {
        Arc(center, axis, Spokes(axis, radius).front(), k_FullTurn, k_SphereStep);
    }
}

void WirePen::Cylinder(Vector3 start, Vector3 end, float radius) const
{
    const Vector3 axis = end - start;
    for (const Vector3 center : {start, start + axis / 2.0f, end})
    {
        Circle(center, axis, radius);
    }
    for (const Vector3 spoke : Spokes(axis, radius))
    {
        Line(start + spoke, end + spoke);
    }
}

void WirePen::Cone(Vector3 tip, Vector3 direction, float angle) const
{
    constexpr float k_WidestAngle = 89.0f;
    const float radius =
        direction.magnitude() * Elementary::Tan(std::clamp(angle, 0.0f, k_WidestAngle) * Maths::Deg2Rad);
    Circle(tip + direction, direction, radius);
    for (const Vector3 spoke : Spokes(direction, radius))
    {
        Line(tip, tip + direction + spoke);
    }
}

void WirePen::Arrow(Vector3 start, Vector3 direction) const
{
    constexpr float k_HeadLength = 0.333f;
    constexpr float k_HeadAngle = 15.0f;
    Line(start, start + direction);
    Cone(start + direction, direction * -k_HeadLength, k_HeadAngle);
}

void WirePen::Capsule(Vector3 start, Vector3 end, float radius) const
{
    const Vector3 axis = start == end ? Vector3::up : (end - start).normalized();
    const Vector3 middle = (start + end) / 2.0f;
    const Vector3 halfSide = axis * std::max(0.0f, (end - start).magnitude() / 2 - radius);
    const std::array spokes = Spokes(axis, radius);
    for (const float side : {-1.0f, 1.0f})
    {
        const Vector3 capCenter = middle + halfSide * side;
        Circle(capCenter, axis, radius);
        for (const Vector3 spoke : {spokes[0], spokes[1]})
        {
            Arc(capCenter, Vector3::Cross(spoke, axis * side), spoke, k_HalfTurn, k_SphereStep);
        }
    }
    for (const Vector3 spoke : spokes)
    {
        Line(middle - halfSide + spoke, middle + halfSide + spoke);
    }
}

void WirePen::Fan(Vector3 center, Vector3 forward, Vector3 up, float radius, int angle) const
{
    angle = std::min(angle, k_FullTurn);
    const float halfAngle = static_cast<float>(angle) / 2;
    const Vector3 middle = Vector3::ProjectOnPlane(forward, up).normalized() * radius;
    const Vector3 firstEdge = Turned(middle, up, -halfAngle);
    Arc(center, up, firstEdge, angle, k_CircleStep);
    Line(center, center + firstEdge);
    Line(center, center + Turned(middle, up, halfAngle));
}

} // namespace Palomir
