/*
 * Describes a sprite's fields to reflection and derives its world-space size from its pixels.
 */
#include "Engine/Rendering/Sprite.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Sprite, Asset)
{
    PMR_FIELD(texture);
    PMR_FIELD(rect);
    PMR_FIELD(pivot);
    PMR_FIELD(border);
    PMR_FIELD(pixelsPerUnit);
}

// Reads the texture's size, so the reference must not be null.
Sprite::Sprite(const Ref<Texture2D>& texture)
    : texture(texture), rect(Vector2::zero, Vector2(Vector2Int(texture->width(), texture->height())))
{
}

Bounds Sprite::bounds() const
{
    const Vector2 size = rect.size() / pixelsPerUnit;
    // A 200 x 100 rectangle at 100 pixels per unit with pivot (0, 0) is centred at (1, 0.5).
    const Vector2 center = Vector2::Scale(Vector2(0.5f, 0.5f) - pivot, size);
    return {Vector3(center), Vector3(size)};
}

} // namespace Engine
