#include "Core/Runtime/EasyCollider2D/Trapezoid.h"

namespace Palomir::EasyCollider2D
{
void Trapezoid::Setup(Vector3 ct, Vector2 of, float tt, float bb, float ll, float rr, float angle)
{
    const float widening = bb - tt;
    // Edges of one width have parallel legs, which the formula would divide by zero for: they stand upright.
    bottomRightLength = widening != 0.0f ? (widening * widening + rr * rr - ll * ll) / (2.0f * widening) : 0.0f;
    bottomLeftLength = widening - bottomRightLength;
    height = std::sqrt(rr * rr - bottomRightLength * bottomRightLength);
    Place(ct, of, height, angle);

    topLeft = middle().x - tt / 2.0f;
    topRight = middle().x + tt / 2.0f;
    bottomLeft = topLeft - bottomLeftLength;
    bottomRight = topRight + bottomRightLength;
}

bool Trapezoid::Intersect(Vector3 point) const
{
    const Vector2 local = ToBoundsSpace(point.xz() - center);
    if (local.y < bottom || local.y > top)
    {
        return false;
    }
    return IsBetweenLegs(local);
}

bool Trapezoid::IsBetweenLegs(Vector2 local) const
{
    // Each leg's x at the point's depth, from its top corner towards its bottom one, whichever way the leg leans. A
    // comparison of slopes would divide by zero right below a top corner.
    const float depth = height > 0.0f ? (top - local.y) / height : 0.0f;
    return local.x >= topLeft - bottomLeftLength * depth && local.x <= topRight + bottomRightLength * depth;
}

std::vector<Vector2> Trapezoid::Outline() const
{
    return OutlineWithDiagonals({topLeft, top}, {topRight, top}, {bottomRight, bottom}, {bottomLeft, bottom});
}

float Trapezoid::DrawHeight(Vector2, float) const
{
    constexpr float Clearance = 0.5f;
    return GroundHeight(center) + Clearance;
}
} // namespace Palomir::EasyCollider2D
