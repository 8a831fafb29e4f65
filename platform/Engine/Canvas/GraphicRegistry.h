#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"

#include <vector>

namespace Engine
{

/// The graphics that each canvas draws, found from the hierarchy when asked, so that it is never out of date. A graphic
/// belongs to the nearest canvas above it (itself included); a nested canvas keeps its own.
class GraphicRegistry
{
public:
    /// Replaces the list's contents with the canvas's enabled graphics on active objects, in drawing order: parents
    /// before children, siblings in order, so that each is drawn over those before it.
    static void GetGraphicsForCanvas(const Canvas& canvas, std::vector<Ref<Graphic>>& graphics);

    /// The graphic's place in its canvas's drawing order, from 0; -1 when it is not drawn (disabled, inactive, or
    /// without an enabled canvas above it).
    static int GetDepth(const Graphic& graphic);
};

} // namespace Engine
