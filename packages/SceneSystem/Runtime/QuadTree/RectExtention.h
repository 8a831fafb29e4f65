#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Rect.h"

namespace Palomir::SceneSystem::Quadtree
{

/// Rectangle operations of the quadtrees. Rectangles lie on the ground plane: their x is world X, their y world Z.
class RectExtension
{
public:
    /// Whether both the lowest and the highest corner of `inner` lie in `outer`, whose upper edges are outside. So an
    /// inner rectangle that reaches the outer's right or top edge is not contained, nor is one equal to it.
    static constexpr bool Contains(const Engine::Rect& outer, const Engine::Rect& inner)
    {
        return outer.Contains(inner.min()) && outer.Contains(inner.max());
    }

    /// The box's extent on the ground plane.
    static Engine::Rect CreateRectFromBounds(const Bounds& box);
    /// A flat box at height 0, or at `centerY`, or `sizeY` tall around `centerY`.
    static Bounds CreateBoundsFromRect(const Engine::Rect& rect);
    static Bounds CreateBoundsFromRect(const Engine::Rect& rect, float centerY);
    static Bounds CreateBoundsFromRect(const Engine::Rect& rect, float centerY, float sizeY);

    /// Does nothing: the rectangle is a value, and the box tells it nothing it keeps.
    static void FromBounds(Engine::Rect& rect, const Bounds& box);

    /// Outlines the rectangle at a height in the gizmo colour.
    static void DrawGizmos(const Engine::Rect& rect, float y);
};

} // namespace Palomir::SceneSystem::Quadtree
