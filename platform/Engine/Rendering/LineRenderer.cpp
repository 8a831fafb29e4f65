#include "Engine/Rendering/LineRenderer.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine
{

PMR_REFLECT(LineRenderer, Renderer)
{
    PMR_FIELD(positions);
    PMR_FIELD(width);
    PMR_FIELD(loop);
    PMR_FIELD(useWorldSpace);
}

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

} // namespace Engine
