#pragma once

#include "Engine/Canvas/Selectable.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Objects/EngineEvent.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// The layout of the on-screen keyboard a field asks for. Kept as state: the keyboard is not shown.
enum class TouchScreenKeyboardType : std::int32_t
{
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    Social = 9,
    Search = 10,
    DecimalPad = 11,
};

/// What the on-screen keyboard reports about itself.
enum class TouchScreenKeyboardStatus : std::int32_t
{
    Visible = 0,
    Done = 1,
    Canceled = 2,
    LostFocus = 3,
};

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

    // Typing and submitting.
    /// Given the text, the index in code points at which a typed character goes and the character, answers the
    /// character to insert, or 0 to drop it.
    using OnValidateInput = Func<char32_t(const std::string&, int, char32_t)>;
    OnValidateInput onValidateInput;
    EngineEvent<std::string> onSubmit; ///< Editing ended by submitting.
    TouchScreenKeyboardType keyboardType = TouchScreenKeyboardType::Default;
    /// Types the characters at the end of the text, each through `onValidateInput` when it is set, as far as the
    /// limit allows; raises `onValueChanged` once when the text changed.
    void Append(std::string_view typed);
    /// Ends editing by submitting: raises `onSubmit`, then ends editing as `Deselect` does. Nothing without the focus.
    void Submit();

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
    /// How the keyboard treats the text. Kept as state.
    enum class InputType : std::int32_t
    {
        Standard = 0,
        AutoCorrect = 1,
        Password = 2,
    };
    /// Which characters the keyboard offers. Kept as state; typed characters are checked by `onValidateInput`.
    enum class CharacterValidation : std::int32_t
    {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
    };

    Ref<Text> textComponent;
    InputType inputType = InputType::Standard;
    CharacterValidation characterValidation = CharacterValidation::None;

protected:
    void ShowText() override;
};

} // namespace Engine
