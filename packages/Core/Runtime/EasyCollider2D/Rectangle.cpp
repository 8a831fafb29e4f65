/*
 * Tests points and disks against a turned rectangle by turning the step from its centre back, so
 * that the comparisons run along the axes. Point tests use the stored absolute bounds, whereas the
 * disk test uses half sizes around the present centre and offset.
 */
#include "Core/Runtime/EasyCollider2D/Rectangle.h"

namespace Palomir::EasyCollider2D
{
void Rectangle::Setup(Vector3 ct, Vector2 of, float width, float height, float angle)
{
    Place(ct, of, height, angle);
    // Has to follow Place, because the left and right bounds are computed from the centre and
    // offset set there.
    setWidth(width);
    drawY = ct.y;
}

void Rectangle::setWidth(float width)
{
    left = middle().x - width / 2.0f;
    right = middle().x + width / 2.0f;
}

void Rectangle::GetProjectivePoint(Vector2 pLine, float k, Vector2 pOut, Vector2& pProject)
{
    // For the line through (0, 0) with slope 1, the point (2, 0) has its foot at (1, 1).
    pProject = k == 0.0f ? Vector2(pLine.x, pOut.y) : pLine + Vector2::Project(pOut - pLine, {1.0f, k});
}

bool Rectangle::Intersect(Vector3 point) const
{
    const Vector2 local = ToBoundsSpace(point.xz() - center);
    return local.x >= left && local.x <= right && local.y >= bottom && local.y <= top;
}

bool Rectangle::Intersect(Vector3 point, float& sqrDst) const
{
    const bool hits = Intersect(point);
    sqrDst = hits ? (point.xz() - center).sqrMagnitude() : 0.0f;
    return hits;
}

bool Rectangle::IntersectCircle(Vector3 point, float radius, float& dst) const
{
    const Vector2 local = Unturn(point.xz() - center) - offset;
    // Takes the absolute value of both coordinates, so that one corner stands for all four.
    const Vector2 fromMiddle = Vector2::Max(local, -local);
    const Vector2 half = halfSize();
    dst = 0.0f;
    if (fromMiddle.x > half.x + radius || fromMiddle.y > half.y + radius)
    {
        return false;
    }
    if (fromMiddle.x <= half.x || fromMiddle.y <= half.y)
    {
        dst = fromMiddle.x <= half.x ? fromMiddle.x : fromMiddle.y;
        return true;
    }
    // Only the region beyond the corner is left. With half sizes 2 and 1 and a radius of 1, a
    // circle at (2.6, 1.6) is 0.85 from the corner and hits, while one at (2.9, 1.9) is 1.27 away
    // and misses.
    const Vector2 fromCorner = fromMiddle - half;
    const bool hits = fromCorner.sqrMagnitude() <= radius * radius;
    dst = hits ? fromCorner.magnitude() : 0.0f;
    return hits;
}

std::vector<Vector2> Rectangle::Outline() const
{
    const Vector2 half = halfSize();
    return OutlineWithDiagonals(-half, {half.x, -half.y}, half, {-half.x, half.y});
}

float Rectangle::DrawHeight(Vector2 centerPos, float offsetY) const
{
    return GroundHeight(centerPos, drawY) + offsetY;
}
} // namespace Palomir::EasyCollider2D
