#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// Settings that a canvas applies to every graphic below this object: kept as state, for the widgets that fade and
/// lock parts of a window.
class CanvasGroup : public Behaviour
{
    PMR_DESCRIBED;

public:
    float alpha = 1.0f;         ///< Multiplies the alpha of the graphics below; 0 to 1.
    bool interactable = true;   ///< Whether the controls below take input.
    bool blocksRaycasts = true; ///< Whether the graphics below can be hit at all.
    bool ignoreParentGroups = false;
};

/// What a layout asks of an object's size. A value below 0 means the element asks nothing there. Setting a new value,
/// enabling and disabling mark the layout around the object for rebuilding, so the next frame's layout shows it.
class LayoutElement : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Takes the object out of its parent's layout.
    bool ignoreLayout() const { return m_IgnoreLayout; }
    void setIgnoreLayout(bool value);

    float minWidth() const { return m_MinWidth; }
    void setMinWidth(float value);
    float minHeight() const { return m_MinHeight; }
    void setMinHeight(float value);
    float preferredWidth() const { return m_PreferredWidth; }
    void setPreferredWidth(float value);
    float preferredHeight() const { return m_PreferredHeight; }
    void setPreferredHeight(float value);
    /// A share of the space left over, relative to the other elements'.
    float flexibleWidth() const { return m_FlexibleWidth; }
    void setFlexibleWidth(float value);
    float flexibleHeight() const { return m_FlexibleHeight; }
    void setFlexibleHeight(float value);
    /// Among the elements of one object, the highest priority that sets a size decides.
    int layoutPriority() const { return m_LayoutPriority; }
    void setLayoutPriority(int value);

    /// Fields read from a document onto a live element mark the layout as the setters do.
    void OnAfterDeserialize() const;

    /// Grows with every change of any element's fields, through the setters, a document or the description, so that
    /// a group can tell that its children's elements are as it last read them.
    static std::uint64_t inputVersion();
    /// Counts a change of some element's fields.
    static void NoteInputChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Change(T& field, T value);
    /// Marks the layout of the outermost group around the object; nothing while the element is not live.
    void SetDirty() const;

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
};

} // namespace Engine
