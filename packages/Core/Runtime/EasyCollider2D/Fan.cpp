/*
 * Tests disks and points against a slice of a disk and builds its outline. A test first rejects by
 * distance, then accepts by direction, and only for what is left measures the distance to a
 * straight edge.
 */
#include "Core/Runtime/EasyCollider2D/Fan.h"

#include "Engine/Maths/Elementary.h"

#include <algorithm>

namespace Palomir::EasyCollider2D
{
void Fan::Setup(Vector3 c, Vector3 f, float r, float openingAngle)
{
    center = c.xz();
    forward = f.xz();
    radius = r;
    angle = openingAngle;
    theta = openingAngle * 0.5f * Maths::Deg2Rad;
}

Vector2 Fan::Right() const
{
    return TurnClockwise(Vector2::up, -angle * Maths::Deg2Rad);
}

bool Fan::TouchesDisk(Vector3 diskCenter, float diskRadius) const
{
    const Vector2 toDisk = diskCenter.xz() - center;
    const float reach = radius + diskRadius;
    if (toDisk.sqrMagnitude() > reach * reach)
    {
        return false;
    }
    const float ahead = Vector2::Dot(forward, toDisk);
    // Compares lengths along forward, which saves an arc cosine: with an opening of 90 degrees, a
    // disk centre 2 away must lie more than 1.41 ahead. The apex itself fails this strict test and
    // is accepted by the edge test below.
    if (ahead > toDisk.magnitude() * Elementary::Cos(theta))
    {
        return true;
    }

    // Outside the opening, the disk can only touch the nearer straight edge. Fold both sides onto one.
    const Vector2 folded(ahead, std::abs(forward.x * toDisk.y - forward.y * toDisk.x));
    const Vector2 edge = Vector2(Elementary::Cos(theta), Elementary::Sin(theta)) * radius;
    const Vector2 nearest = edge * Maths::InverseLerp(0.0f, edge.sqrMagnitude(), Vector2::Dot(folded, edge));
    return (folded - nearest).sqrMagnitude() <= diskRadius * diskRadius;
}

std::vector<Vector2> Fan::Outline() const
{
    const float opening = std::min(angle, 360.0f);
    std::vector<Vector2> points{Vector2::zero};
    // The arc is centred on forward: an opening of 60 degrees gives 16 points from -30 to 30. The
    // cap at 360 keeps a wider opening from drawing over itself.
    for (float degrees = 0.0f; degrees <= opening; degrees += ArcStep)
    {
        points.push_back(TurnClockwise(forward.normalized() * radius, (degrees - opening / 2.0f) * Maths::Deg2Rad));
    }
    points.push_back(Vector2::zero);
    return points;
}
} // namespace Palomir::EasyCollider2D
