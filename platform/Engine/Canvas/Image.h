#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine
{

enum class ImageType
{
    Simple = 0,
    Sliced = 1, ///< Stretches only what lies inside the sprite's border.
    Tiled = 2,
    Filled = 3, ///< Shows only `fillAmount` of the sprite.
};

/// A graphic that shows a sprite, or a plain rectangle when it has none.
class Image : public Graphic
{
    PMR_DESCRIBED;

public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;

    float fillAmount() const { return m_FillAmount; }
    /// Clamps it to [0, 1].
    void setFillAmount(float amount);

    void SetNativeSize() override;

private:
    float m_FillAmount = 1.0f;
};

} // namespace Engine
