#include "Engine/Canvas/Image.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(ImageType, Simple, Sliced, Tiled, Filled);

PMR_REFLECT(Image, Graphic)
{
    PMR_FIELD(sprite);
    PMR_FIELD(type);
    PMR_FIELD(m_FillAmount);
}

void Image::setFillAmount(float amount)
{
    m_FillAmount = Maths::Clamp01(amount);
}

void Image::SetNativeSize()
{
    if (const Ref<Sprite> shown = overrideSprite())
    {
        SetFixedSize(shown->rect.size());
    }
}

} // namespace Engine
