#include "Engine/Canvas/Text.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/LayoutElement.h"
#include "Engine/Canvas/LayoutRebuilder.h"

#include <utility>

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

void Text::setText(std::string value)
{
    if (SetLayoutInput(text, std::move(value)))
    {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::setFontSize(int value)
{
    if (SetLayoutInput(fontSize, value))
    {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::OnAfterDeserialize()
{
    if (isActiveAndEnabled())
    {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::OnEnable()
{
    MaskableGraphic::OnEnable();
    SetLayoutDirty();
}

void Text::OnDisable()
{
    MaskableGraphic::OnDisable();
    CanvasUpdateRegistry::MarkLayoutForRebuild(transform().As<RectTransform>());
}

void Text::SetLayoutDirty() const
{
    if (isActiveAndEnabled())
    {
        CanvasUpdateRegistry::MarkLayoutForRebuild(transform().As<RectTransform>());
    }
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
