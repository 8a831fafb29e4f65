#include "Engine/Physics/PolygonCollider2D.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/Transform.h"

namespace Engine
{

PMR_REFLECT(PolygonCollider2D, EngineComponent)
{
    PMR_FIELD(points);
    PMR_FIELD(offset);
}

namespace
{

/// Twice the signed area of the triangle (a, b, p): 0 when p lies on the line through a and b.
float Cross(Vector2 a, Vector2 b, Vector2 p)
{
    return (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p)
{
    return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

} // namespace

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const
{
    if (!isActiveAndEnabled() || points.size() < 3)
    {
        return false;
    }
    const Vector3 local3 = transform()->InverseTransformPoint({worldPoint.x, worldPoint.y, transform()->position().z});
    const Vector2 p(local3.x, local3.y);
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const Vector2 a = points[j] + offset;
        const Vector2 b = points[i] + offset;
        if (OnSegment(a, b, p))
        {
            return true;
        }
        // Even-odd rule: count the edges that cross the horizontal ray to the right of p.
        if ((b.y > p.y) != (a.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
        {
            inside = !inside;
        }
    }
    return inside;
}

LiveComponents& PolygonCollider2D::liveList() const
{
    return Immortal<LiveComponents, PolygonCollider2D>();
}

} // namespace Engine
