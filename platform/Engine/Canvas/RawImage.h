#pragma once

#include "Engine/Canvas/MaskableGraphic.h"
#include "Engine/Rendering/Texture.h"

namespace Engine
{

/// A graphic that shows a whole texture, which it holds.
class RawImage : public MaskableGraphic
{
public:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1}; ///< The part of the texture shown, as fractions.

    void SetNativeSize() override;

protected:
    /// The ordinary quad: the rectangle with `uvRect` of the texture on it.
    void OnPopulateMesh(VertexHelper& mesh) override;
};

} // namespace Engine
