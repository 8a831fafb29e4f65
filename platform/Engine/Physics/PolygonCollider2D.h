#pragma once

#include "Engine/Maths/Vector2.h"
#include "Engine/Scenes/EngineComponent.h"

#include <vector>

namespace Engine
{

/// A flat polygon in its object's x-y plane, for point tests of the 2D physics: what it contains is computed, nothing
/// collides with it. The polygon may be concave; its edges must not cross.
class PolygonCollider2D : public EngineComponent
{
    PMR_DESCRIBED;

public:
    std::vector<Vector2> points; ///< The corners in local space, in order; fewer than 3 contain nothing.
    Vector2 offset;              ///< Added to every corner.

    /// Whether the world point, projected along the object's z axis, lies inside the polygon or on its edge.
    /// A switched-off collider contains nothing.
    bool OverlapPoint(Vector2 worldPoint) const;

protected:
    LiveComponents& liveList() const final;
};

} // namespace Engine
