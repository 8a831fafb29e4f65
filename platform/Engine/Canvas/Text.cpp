/*
 * Keeps a text's content and font size, and answers layout with sizes from one measurer shared by
 * every text. Changes go through the setters or deserialization, which mark the mesh and then the
 * layout; SetLayoutDirty remembers in a memo when marking is pointless. Enabling, disabling and a
 * new parent each forget that memo.
 */
#include "Engine/Canvas/Text.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/LayoutElement.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "Engine/Scenes/SceneObject.h"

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
    // Forgotten before marking, since an old memo could make SetLayoutDirty return early.
    m_LayoutMark.Forget();
    MaskableGraphic::OnEnable();
    SetLayoutDirty();
}

void Text::OnDisable()
{
    m_LayoutMark.Forget();
    MaskableGraphic::OnDisable();
    // Marked directly: SetLayoutDirty does nothing for a text that is not active and enabled.
    CanvasUpdateRegistry::MarkLayoutForRebuild(transform().As<RectTransform>());
}

void Text::OnTransformParentChanged()
{
    m_LayoutMark.Forget();
    MaskableGraphic::OnTransformParentChanged();
}

void Text::SetLayoutDirty() const
{
    if (!isActiveAndEnabled())
    {
        return;
    }
    const SceneObject& object = *sceneObject();
    if (m_LayoutMark.FindsNothing(object))
    {
        return;
    }
    if (RectTransform* const rect = RectTransform::AsRect(object.transform().Get()))
    {
        CanvasUpdateRegistry::MarkLayoutForRebuild(*rect, m_LayoutMark);
    }
}

float Text::preferredWidth() const
{
    return s_Measurer ? s_Measurer(text, static_cast<float>(fontSize), rectTransform()->rect().width).x : 0;
}

// Wraps at the rectangle's present width, so the height is only as current as that width. It is 0
// while no measurer is installed.
float Text::preferredHeight() const
{
    return s_Measurer ? s_Measurer(text, static_cast<float>(fontSize), rectTransform()->rect().width).y : 0;
}

} // namespace Engine
