#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine
{

/// Draws a sprite in its transform's x-y plane; without one it is a point.
class SpriteRenderer : public Renderer
{
public:
    Ref<Sprite> sprite;
    Color color = Color::white;

protected:
    Bounds localBounds() const override;
};

} // namespace Engine
