/*
 * Converts between world boxes and ground rectangles, and outlines a rectangle with gizmo lines.
 * The shorter box overloads fill in zeros and end in the longest one.
 */
#include "SceneSystem/Runtime/QuadTree/RectExtention.h"

#include "Engine/DebugDrawing/Gizmos.h"

namespace Palomir::SceneSystem::Quadtree
{

Engine::Rect RectExtension::CreateRectFromBounds(const Bounds& box)
{
    // Centre x 5 with extent 2 gives x 3 and width 4; the vertical position and height are lost.
    return {box.center.x - box.extents.x, box.center.z - box.extents.z, 2.0f * box.extents.x, 2.0f * box.extents.z};
}

Bounds RectExtension::CreateBoundsFromRect(const Engine::Rect& rect)
{
    return CreateBoundsFromRect(rect, 0.0f);
}

Bounds RectExtension::CreateBoundsFromRect(const Engine::Rect& rect, float centerY)
{
    return CreateBoundsFromRect(rect, centerY, 0.0f);
}

Bounds RectExtension::CreateBoundsFromRect(const Engine::Rect& rect, float centerY, float sizeY)
{
    // Goes from minimum corner to centre: x 3 and width 4 give 5.
    return {{rect.x + rect.width / 2.0f, centerY, rect.y + rect.height / 2.0f}, {rect.width, sizeY, rect.height}};
}

void RectExtension::FromBounds(Engine::Rect&, const Bounds&)
{
}

void RectExtension::DrawGizmos(const Engine::Rect& rect, float y)
{
    // Kept in perimeter order, as neighbours get joined; another order could draw diagonals.
    const Vector3 corners[] = {{rect.xMin(), y, rect.yMin()},
                               {rect.xMax(), y, rect.yMin()},
                               {rect.xMax(), y, rect.yMax()},
                               {rect.xMin(), y, rect.yMax()}};
    for (size_t corner = 0; corner < std::size(corners); ++corner)
    {
        // The remainder joins corner 3 to corner 0, closing the outline.
        Gizmos::DrawLine(corners[corner], corners[(corner + 1) % std::size(corners)]);
    }
}

} // namespace Palomir::SceneSystem::Quadtree
