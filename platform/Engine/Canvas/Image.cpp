/*
 * Builds the mesh of a sprite, either as one quad or as nine when it is sliced by its border.
 * `OnPopulateMesh` picks the form from the sprite shown, the type and the border. Positions are in
 * layout units and texture coordinates are fractions of the texture, so the border is converted
 * separately for each.
 */
#include "Engine/Canvas/Image.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(ImageType, Simple, Sliced, Tiled, Filled);

// The override sprite is run-time state and is left out.
PMR_REFLECT(Image, MaskableGraphic)
{
    PMR_FIELD(sprite);
    PMR_FIELD(type);
    PMR_FIELD(m_FillAmount);
    PMR_FIELD(fillCenter);
}

namespace
{

constexpr float k_ReferencePixelsPerUnit = 100.0f;

/// The sprite's area of its texture, as fractions: (xMin, yMin, xMax, yMax). The whole texture without one.
Vector4 OuterUV(const Sprite& sprite)
{
    if (!sprite.texture || sprite.texture->width() <= 0 || sprite.texture->height() <= 0)
    {
        return {0, 0, 1, 1};
    }
    const float width = static_cast<float>(sprite.texture->width());
    const float height = static_cast<float>(sprite.texture->height());
    // A sprite from (64, 0) to (128, 64) on a texture of 256 by 128 gives (0.25, 0, 0.5, 0.5).
    return {sprite.rect.xMin() / width, sprite.rect.yMin() / height, sprite.rect.xMax() / width,
            sprite.rect.yMax() / height};
}

/// Borders shrunk per axis, in proportion, where together they exceed the rectangle.
Vector4 AdjustBorders(Vector4 border, Rect rect)
{
    const float combinedX = border.x + border.z;
    if (rect.width < combinedX && combinedX != 0)
    {
        // Keeps the two borders from overlapping. Borders of 20 and 40 in a width of 30 have the
        // ratio 0.5 and become 10 and 20, which leaves no middle.
        const float ratio = rect.width / combinedX;
        border.x *= ratio;
        border.z *= ratio;
    }
    const float combinedY = border.y + border.w;
    if (rect.height < combinedY && combinedY != 0)
    {
        const float ratio = rect.height / combinedY;
        border.y *= ratio;
        border.w *= ratio;
    }
    return border;
}

} // namespace

void Image::setOverrideSprite(Ref<Sprite> sprite)
{
    m_OverrideSprite = std::move(sprite);
    // Another sprite can change the texture as well as the shape, so both marks are set.
    SetAllDirty();
}

float Image::pixelsPerUnit() const
{
    const Ref<Sprite> shown = overrideSprite();
    // A sprite without a positive density counts as the reference, so that its borders do not divide by zero.
    const bool hasDensity = shown && shown->pixelsPerUnit > 0;
    // A sprite with 200 pixels per unit gives 2, so a border of 40 pixels takes 20 units of
    // layout.
    return (hasDensity ? shown->pixelsPerUnit : k_ReferencePixelsPerUnit) / k_ReferencePixelsPerUnit;
}

bool Image::hasBorder() const
{
    const Ref<Sprite> shown = overrideSprite();
    return shown && shown->border != Vector4();
}

void Image::OnPopulateMesh(VertexHelper& mesh)
{
    const Ref<Sprite> shown = overrideSprite();
    if (!shown)
    {
        Graphic::OnPopulateMesh(mesh);
        return;
    }
    // A sliced image whose sprite has no border falls through to the single quad.
    if (type == ImageType::Sliced && hasBorder())
    {
        PopulateSliced(mesh, *shown);
        return;
    }
    const Rect rect = GetPixelAdjustedRect();
    const Vector4 uv = OuterUV(*shown);
    AddQuad(mesh, rect.min(), rect.max(), Color32(color), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::PopulateSliced(VertexHelper& mesh, const Sprite& shown)
{
    const Rect rect = GetPixelAdjustedRect();
    const Vector4 outer = OuterUV(shown);
    const float uvWidth = shown.texture && shown.texture->width() > 0 ? static_cast<float>(shown.texture->width()) : 0;
    const float uvHeight =
        shown.texture && shown.texture->height() > 0 ? static_cast<float>(shown.texture->height()) : 0;
    // The inner lines are taken from the full border in pixels, whatever the rectangle's size.
    // When `AdjustBorders` shrinks the drawn border, the whole border picture is therefore
    // squeezed, not cut off. Without a usable texture the inner lines fall back to the outer ones.
    const Vector4 inner =
        uvWidth > 0 && uvHeight > 0
            ? Vector4((shown.rect.xMin() + shown.border.x) / uvWidth, (shown.rect.yMin() + shown.border.y) / uvHeight,
                      (shown.rect.xMax() - shown.border.z) / uvWidth, (shown.rect.yMax() - shown.border.w) / uvHeight)
            : outer;
    const Vector4 border = AdjustBorders(shown.border / pixelsPerUnit(), rect);

    const Vector2 position = rect.position();
    // Four points on the diagonal hold all the grid lines: the x of each gives a column's edge and
    // the y a row's. `uvs` must keep the same order, since the loop indexes both alike.
    const std::array<Vector2, 4> corners = {position, position + Vector2(border.x, border.y),
                                            position + Vector2(rect.width - border.z, rect.height - border.w),
                                            position + rect.size()};
    const std::array<Vector2, 4> uvs = {Vector2(outer.x, outer.y), Vector2(inner.x, inner.y), Vector2(inner.z, inner.w),
                                        Vector2(outer.z, outer.w)};
    const Color32 tinted(color);
    for (std::size_t x = 0; x < 3; ++x)
    {
        for (std::size_t y = 0; y < 3; ++y)
        {
            // Column 1, row 1 is the middle cell. Without it the mesh has 32 vertices instead of
            // 36.
            if (!fillCenter && x == 1 && y == 1)
            {
                continue;
            }
            AddQuad(mesh, {corners[x].x, corners[y].y}, {corners[x + 1].x, corners[y + 1].y}, tinted,
                    {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y});
        }
    }
}

void Image::setFillAmount(float amount)
{
    // Sets no mark, since `OnPopulateMesh` does not read the amount.
    m_FillAmount = Maths::Clamp01(amount);
}

void Image::SetNativeSize()
{
    if (const Ref<Sprite> shown = overrideSprite())
    {
        // A sprite of 300 by 100 pixels at a density of 200 becomes 150 by 50.
        SetFixedSize(shown->rect.size() / pixelsPerUnit());
    }
}

} // namespace Engine
