#include "Engine/Canvas/CanvasGroup.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/LayoutElement.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "Engine/Canvas/RectTransform.h"

namespace Engine
{

PMR_REFLECT(CanvasGroup, Behaviour)
{
    PMR_FIELD(alpha);
    PMR_FIELD(interactable);
    PMR_FIELD(blocksRaycasts);
    PMR_FIELD(ignoreParentGroups);
}

// Stored under the names of its properties.
#define PMR_LAYOUT_FIELD(name, field)                                                  \
    description.AddField(name, ::Engine::TypeOf<decltype(Self::field)>(), true, false, \
                         [](void* self) -> void* { return &static_cast<Self*>(self)->field; })

PMR_REFLECT(LayoutElement, Behaviour)
{
    PMR_LAYOUT_FIELD("ignoreLayout", m_IgnoreLayout);
    PMR_LAYOUT_FIELD("minWidth", m_MinWidth);
    PMR_LAYOUT_FIELD("minHeight", m_MinHeight);
    PMR_LAYOUT_FIELD("preferredWidth", m_PreferredWidth);
    PMR_LAYOUT_FIELD("preferredHeight", m_PreferredHeight);
    PMR_LAYOUT_FIELD("flexibleWidth", m_FlexibleWidth);
    PMR_LAYOUT_FIELD("flexibleHeight", m_FlexibleHeight);
    PMR_LAYOUT_FIELD("layoutPriority", m_LayoutPriority);
}

#undef PMR_LAYOUT_FIELD

template <class T>
void LayoutElement::Change(T& field, T value)
{
    if (SetLayoutInput(field, value))
    {
        SetDirty();
    }
}

void LayoutElement::setIgnoreLayout(bool value)
{
    Change(m_IgnoreLayout, value);
}

void LayoutElement::setMinWidth(float value)
{
    Change(m_MinWidth, value);
}

void LayoutElement::setMinHeight(float value)
{
    Change(m_MinHeight, value);
}

void LayoutElement::setPreferredWidth(float value)
{
    Change(m_PreferredWidth, value);
}

void LayoutElement::setPreferredHeight(float value)
{
    Change(m_PreferredHeight, value);
}

void LayoutElement::setFlexibleWidth(float value)
{
    Change(m_FlexibleWidth, value);
}

void LayoutElement::setFlexibleHeight(float value)
{
    Change(m_FlexibleHeight, value);
}

void LayoutElement::setLayoutPriority(int value)
{
    Change(m_LayoutPriority, value);
}

void LayoutElement::OnAfterDeserialize() const
{
    SetDirty();
}

void LayoutElement::OnEnable()
{
    SetDirty();
}

void LayoutElement::OnDisable()
{
    // No longer live, but the layout it was part of must be worked out without it. When its object is deactivated
    // nothing is marked here: the object's transform marks the layout it leaves.
    CanvasUpdateRegistry::MarkLayoutForRebuild(transform().As<RectTransform>());
}

void LayoutElement::SetDirty() const
{
    if (isActiveAndEnabled())
    {
        CanvasUpdateRegistry::MarkLayoutForRebuild(transform().As<RectTransform>());
    }
}

} // namespace Engine
