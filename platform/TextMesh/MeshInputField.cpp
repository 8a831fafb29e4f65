/*
 * Shows an input field's text in a mesh text, reports changes of the keyboard's status, and
 * describes the field's settings for reflection.
 */
#include "TextMesh/MeshInputField.h"

#include "Base/Reflection/Reflect.h"

#include <utility>

namespace Engine
{

PMR_REFLECT_ENUM(MeshInputField::InputType, Standard, AutoCorrect, Password);
PMR_REFLECT_ENUM(MeshInputField::CharacterValidation, None, Digit, Integer, Decimal, Alphanumeric, Name, Regex,
                 EmailAddress, CustomValidator);

PMR_REFLECT(MeshInputField, InputFieldBase)
{
    PMR_FIELD(textComponent);
    PMR_FIELD(inputType);
    PMR_FIELD(characterValidation);
}

void MeshInputField::ShowText()
{
    if (textComponent)
    {
        textComponent->setText(text());
    }
}

void MeshInputField::OnKeyboardStatusChanged(TouchScreenKeyboardStatus status)
{
    // The new status is stored before the event is raised, so listeners already read it from the
    // field; a repeated one raises nothing.
    if (std::exchange(m_KeyboardStatus, status) != status)
    {
        onTouchScreenKeyboardStatusChanged(status);
    }
}

} // namespace Engine
