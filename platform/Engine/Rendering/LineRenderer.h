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
    float width = 1.0f;
    bool loop = false;         ///< Joins the last point to the first.
    bool useWorldSpace = true; ///< Otherwise the points move with the transform.

protected:
    Bounds localBounds() const override;
};

} // namespace Engine
