#pragma once

#include "Engine/Canvas/Selectable.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Objects/EngineEvent.h"

#include <string>

namespace Engine
{

/// A text box the user types into. Kept as state: typing is setting the text, and the keyboard is not shown. Each
/// event carries the text as it then stands.
class InputFieldBase : public Selectable, public IPointerClickHandler
{
    PMR_DESCRIBED;

public:
    EngineEvent<std::string> onValueChanged; ///< The text changed.
    EngineEvent<std::string> onEndEdit;      ///< Editing ended, by submitting or leaving the field.
    EngineEvent<std::string> onSelect;
    EngineEvent<std::string> onDeselect;
    int characterLimit = 0; ///< In code points; 0 for none.

    const std::string& text() const { return m_Text; }
    /// Cuts the text to the limit, shows it, and raises `onValueChanged` when it changed.
    void setText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const { return m_IsFocused; }
    /// Gives the field the focus and raises `onSelect`; nothing when it has it or is not usable.
    void Select();
    /// Ends editing: raises `onEndEdit`, then `onDeselect`; nothing without the focus.
    void Deselect();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    /// Writes the text to the field's text graphic.
    virtual void ShowText() = 0;

private:
    void Set(std::string text, bool notify);

    std::string m_Text;
    bool m_IsFocused = false;
};

/// The input field that writes to one of the canvas's older texts.
class InputField : public InputFieldBase
{
    PMR_DESCRIBED;

public:
    Ref<Text> textComponent;

protected:
    void ShowText() override;
};

} // namespace Engine
