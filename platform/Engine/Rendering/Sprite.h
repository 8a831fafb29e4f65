#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Rect.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Rendering/Texture.h"

namespace Engine
{

/// A rectangle of a texture, drawn as one picture. It holds its texture.
class Sprite : public Asset
{
public:
    Sprite() = default;
    /// A sprite of the whole texture.
    explicit Sprite(const Ref<Texture2D>& texture);

    /// The space it takes in world units, around its pivot.
    Bounds bounds() const;

    Ref<Texture2D> texture;
    Rect rect;                 ///< In the texture's pixels.
    Vector2 pivot{0.5f, 0.5f}; ///< As a fraction of `rect`.
    Vector4 border;            ///< The left, bottom, right and top margins that slicing leaves unstretched, in pixels.
    float pixelsPerUnit = 100.0f;
};

} // namespace Engine
