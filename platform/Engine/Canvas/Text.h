#pragma once

#include "Engine/Canvas/LayoutElement.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "Engine/Canvas/MaskableGraphic.h"

#include <string>
#include <string_view>

namespace Engine
{

/// The canvas's older text graphic, kept as state: its text, with the colour and material every graphic has. Nothing
/// is drawn. As a layout element it prefers the size its text is measured at: the widest line unwrapped, and the height
/// wrapped in its rectangle's width.
///
/// The fields may be set directly; the setters also mark the mesh and the layout around the text for rebuilding when
/// the value is new, as enabling and disabling the text mark that layout.
class Text : public MaskableGraphic, public ILayoutElement
{
    PMR_DESCRIBED;

public:
    std::string text;
    int fontSize = 14; ///< In units of layout.

    void setText(std::string value);
    void setFontSize(int value);

    /// A text read from a document while live marks the layout around it as the setters do.
    void OnAfterDeserialize();

    /// Measures markup at a font size, wrapped at a width: the preferred width and height.
    using Measurer = Vector2 (*)(std::string_view markup, float fontSize, float wrapWidth);
    /// The text library installs its measurer here; without one texts prefer no size.
    static void SetPreferredSizeMeasurer(Measurer measurer);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    /// Its preferred size may have changed.
    void SetLayoutDirty() const;

    mutable LayoutMarkMemo m_LayoutMark; ///< Run-time state: not cloned. Forgotten with every new parent.
};

} // namespace Engine
