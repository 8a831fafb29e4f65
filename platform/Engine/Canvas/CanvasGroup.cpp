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

// Stored under the names of its properties. What reaches a field through the description may change it unseen by the
// setters, so each such reach counts as a change for the groups that keep their children's inputs.
#define PMR_LAYOUT_FIELD(name, field)                                                                            \
    description.AddField(name, ::Engine::TypeOf<decltype(Self::field)>(), true, false, [](void* self) -> void* { \
        LayoutElement::NoteInputChanged();                                                                       \
        return &static_cast<Self*>(self)->field;                                                                 \
    })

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

namespace
{

std::uint64_t s_InputVersion = 0;

} // namespace

std::uint64_t LayoutElement::inputVersion()
{
    return s_InputVersion;
}

void LayoutElement::NoteInputChanged()
{
    ++s_InputVersion;
}

template <class T>
void LayoutElement::Change(T& field, T value)
{
    if (SetLayoutInput(field, value))
    {
        NoteInputChanged();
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
    NoteInputChanged();
    SetDirty();
}

void LayoutElement::OnEnable()
{
    NoteInputChanged();
    SetDirty();
}

void LayoutElement::OnDisable()
{
    NoteInputChanged();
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
