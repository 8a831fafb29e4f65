#pragma once

#include "Engine/Canvas/MaskableGraphic.h"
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
class Image : public MaskableGraphic
{
    PMR_DESCRIBED;

public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;

    /// The sprite it shows: the override while one is set, else `sprite`. Loaders put their pictures here, so that
    /// clearing the override brings the authored sprite back.
    Ref<Sprite> overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : sprite; }
    /// Marks the mesh and the material.
    void setOverrideSprite(Ref<Sprite> sprite);
    /// Whether an override is set, as against showing `sprite`.
    bool hasOverrideSprite() const { return static_cast<bool>(m_OverrideSprite); }

    float fillAmount() const { return m_FillAmount; }
    /// Clamps it to [0, 1].
    void setFillAmount(float amount);

    bool fillCenter = true; ///< Whether a sliced image draws the middle of its sprite.

    /// Sprite pixels per unit of layout: the sprite's pixels per unit over the canvas's reference of 100.
    float pixelsPerUnit() const;
    /// Whether the sprite shown has a border to slice by.
    bool hasBorder() const;

    /// The sprite's size in units of layout: its pixels over `pixelsPerUnit`.
    void SetNativeSize() override;

protected:
    /// A plain rectangle without a sprite. With one, Simple shows the sprite's area of its texture over the rectangle
    /// and Sliced keeps the sprite's borders unstretched; Tiled and Filled draw as Simple.
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void PopulateSliced(VertexHelper& mesh, const Sprite& shown);

    float m_FillAmount = 1.0f;
    Ref<Sprite> m_OverrideSprite; ///< Run-time state: a clone starts without it.
};

} // namespace Engine
