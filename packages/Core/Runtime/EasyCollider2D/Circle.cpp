/*
 * Tests points and disks against a circle on the ground plane and builds its drawing, with a point
 * treated as a disk of radius 0.
 */
#include "Core/Runtime/EasyCollider2D/Circle.h"

namespace Palomir::EasyCollider2D
{
void Circle::Setup(Vector3 c, float r)
{
    center = c.xz();
    radius = r;
}

bool Circle::Intersect(float x, float y, float& r) const
{
    // The y goes into the z slot, because the ground position is read from x and z.
    return IntersectCircle({x, 0.0f, y}, 0.0f, r);
}

bool Circle::IntersectCircle(Vector3 point, float otherRadius, float& r) const
{
    const float distance = Vector2::Distance(center, point.xz());
    const bool hits = distance < radius + otherRadius;
    if (hits)
    {
        r = distance;
    }
    return hits;
}

std::vector<Vector2> Circle::Outline() const
{
    constexpr int SpokeStep = 36;
    const auto rim = [this](int degrees) {
        return TurnClockwise({0.0f, radius}, static_cast<float>(degrees) * Maths::Deg2Rad);
    };
    std::vector<Vector2> points;
    for (int degrees = 0; degrees <= 360; degrees += ArcStep)
    {
        points.push_back(rim(degrees));
    }
    // Ten spokes, 36 degrees apart. The rim ended where it began, so the line goes on from there
    // to the centre, then out to each next rim point and back.
    for (int degrees = 0; degrees < 360; degrees += SpokeStep)
    {
        points.insert(points.end(), {rim(degrees), Vector2::zero});
    }
    return points;
}
} // namespace Palomir::EasyCollider2D
