#pragma once

#include "Engine/Canvas/InputField.h"
#include "TextMesh/MeshText.h"

#include <cstdint>

namespace Engine
{

/// The input field that writes to a mesh text.
class MeshInputField : public InputFieldBase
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
        Digit = 1,
        Integer = 2,
        Decimal = 3,
        Alphanumeric = 4,
        Name = 5,
        Regex = 6,
        EmailAddress = 7,
        CustomValidator = 8,
    };

    Ref<MeshText> textComponent;
    InputType inputType = InputType::Standard;
    CharacterValidation characterValidation = CharacterValidation::None;
    /// Raised with the keyboard's new status when it reports one.
    EngineEvent<TouchScreenKeyboardStatus> onTouchScreenKeyboardStatusChanged;

    TouchScreenKeyboardStatus keyboardStatus() const { return m_KeyboardStatus; }
    /// What the keyboard reports: raises `onTouchScreenKeyboardStatusChanged` when the status is a new one.
    void OnKeyboardStatusChanged(TouchScreenKeyboardStatus status);

protected:
    void ShowText() override;

private:
    TouchScreenKeyboardStatus m_KeyboardStatus = TouchScreenKeyboardStatus::LostFocus;
};

} // namespace Engine
