#include "Engine/Canvas/Text.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Text, MaskableGraphic, ILayoutElement)
{
    PMR_FIELD(text);
    PMR_FIELD(fontSize);
}

namespace
{

Text::Measurer s_Measurer = nullptr;

} // namespace

void Text::SetPreferredSizeMeasurer(Measurer measurer)
{
    s_Measurer = measurer;
}

float Text::preferredWidth() const
{
    return s_Measurer ? s_Measurer(text, static_cast<float>(fontSize), rectTransform()->rect().width).x : 0;
}

float Text::preferredHeight() const
{
    return s_Measurer ? s_Measurer(text, static_cast<float>(fontSize), rectTransform()->rect().width).y : 0;
}

} // namespace Engine
