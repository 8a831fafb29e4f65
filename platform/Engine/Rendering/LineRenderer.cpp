/*
 * Keeps a line's points and derives its box from them. The box is computed afresh on each call, so
 * direct edits of `positions` need no notice, and the indexed accessors check their index before
 * touching the list.
 */
#include "Engine/Rendering/LineRenderer.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine
{

namespace
{

void CheckIndex(int index, std::size_t count)
{
    if (index < 0 || static_cast<std::size_t>(index) >= count)
    {
        throw RangeError(Format("Point {0} is not among the {1} of the line", index, count));
    }
}

} // namespace

PMR_REFLECT(LineRenderer, Renderer)
{
    PMR_FIELD(positions);
    PMR_FIELD(width);
    PMR_FIELD(loop);
    PMR_FIELD(useWorldSpace);
}

// World-space points already are world coordinates, so their box is returned as it stands;
// applying the transform would move it away from the line.
Bounds LineRenderer::bounds() const
{
    return useWorldSpace ? localBounds() : Renderer::bounds();
}

Bounds LineRenderer::localBounds() const
{
    Bounds box = BoundsOfPoints(positions);
    box.Expand(width);
    return box;
}

void LineRenderer::setPositionCount(int count)
{
    // A negative count is taken as 0, because cast to `std::size_t` it would ask for an enormous
    // list.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0.0f, 0.0f, 0.0f));
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    CheckIndex(index, positions.size());
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    CheckIndex(index, positions.size());
    return positions[static_cast<std::size_t>(index)];
}

} // namespace Engine
