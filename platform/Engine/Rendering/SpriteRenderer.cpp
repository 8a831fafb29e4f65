/*
 * Reflects the renderer's fields and takes its local bounds from the sprite, or default bounds
 * without one.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(SpriteRenderer, Renderer)
{
    PMR_FIELD(sprite);
    PMR_FIELD(color);
}

Bounds SpriteRenderer::localBounds() const
{
    return sprite ? sprite->bounds() : Bounds();
}

} // namespace Engine
