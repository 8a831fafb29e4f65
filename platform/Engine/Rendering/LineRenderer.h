#pragma once

#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine
{

/// Draws a ribbon through a list of points.
class LineRenderer : public Renderer
{
public:
    Bounds bounds() const override;

    std::vector<Vector3> positions;
    /// The number of points; a larger count adds points at the origin, a smaller one drops the last ones.
    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int count);
    /// Raise `RangeError` outside the points.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    float width = 1.0f;
    bool loop = false;         ///< Joins the last point to the first.
    bool useWorldSpace = true; ///< Otherwise the points move with the transform.

protected:
    Bounds localBounds() const override;
};

} // namespace Engine
