/*
 * Draws a texture as a single quad over the pixel-adjusted rectangle, with the graphic's colour at
 * its corners.
 */
#include "Engine/Canvas/RawImage.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(RawImage, MaskableGraphic)
{
    PMR_FIELD(texture);
    PMR_FIELD(uvRect);
}

void RawImage::OnPopulateMesh(VertexHelper& mesh)
{
    const Rect rect = GetPixelAdjustedRect();
    AddQuad(mesh, rect.min(), rect.max(), Color32(color), uvRect.min(), uvRect.max());
}

void RawImage::SetNativeSize()
{
    // Without a texture the present size is kept.
    if (texture)
    {
        SetFixedSize(Vector2(Vector2Int(texture->width(), texture->height())));
    }
}

} // namespace Engine
