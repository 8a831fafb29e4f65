#include "Engine/Canvas/RawImage.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(RawImage, Graphic)
{
    PMR_FIELD(texture);
}

void RawImage::SetNativeSize()
{
    if (texture)
    {
        SetFixedSize(Vector2(Vector2Int(texture->width(), texture->height())));
    }
}

} // namespace Engine
