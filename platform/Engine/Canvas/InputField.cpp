/*
 * Holds the text and focus of an input field and raises its events. Each change of text passes
 * through `Set`, which cuts it to the limit, stores and shows it, and then notifies. Focus begins
 * in `Select` and ends in `Deselect`, which `Submit` and disabling also use.
 */
#include "Engine/Canvas/InputField.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Unicode.h"

namespace Engine
{

PMR_REFLECT(InputFieldBase, Selectable, IPointerClickHandler)
{
    PMR_FIELD(onValueChanged);
    PMR_FIELD(onEndEdit);
    PMR_FIELD(onSelect);
    PMR_FIELD(onDeselect);
    PMR_FIELD(characterLimit);
    PMR_FIELD(m_Text);
    PMR_FIELD(onSubmit);
    PMR_FIELD(keyboardType);
}

PMR_REFLECT_ENUM(TouchScreenKeyboardType, Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad,
                 NamePhonePad, EmailAddress, Social, Search, DecimalPad);
PMR_REFLECT_ENUM(TouchScreenKeyboardStatus, Visible, Done, Canceled, LostFocus);
PMR_REFLECT_ENUM(InputField::InputType, Standard, AutoCorrect, Password);
PMR_REFLECT_ENUM(InputField::CharacterValidation, None, Integer, Decimal, Alphanumeric, Name, EmailAddress);

PMR_REFLECT(InputField, InputFieldBase)
{
    PMR_FIELD(textComponent);
    PMR_FIELD(inputType);
    PMR_FIELD(characterValidation);
}

namespace
{

/// The byte length of the first `limit` code points of a UTF-8 text.
std::size_t PrefixOfCodePoints(const std::string& text, int limit)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool isLead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Only lead bytes are counted, so a cut never splits a code point. For "aébc" and a limit
        // of 3 the fourth lead byte is at index 4, and "aéb" is kept.
        if (isLead && count++ == limit)
        {
            return i;
        }
    }
    return text.size();
}

} // namespace

void InputFieldBase::setText(std::string text)
{
    Set(std::move(text), true);
}

void InputFieldBase::SetTextWithoutNotify(std::string text)
{
    Set(std::move(text), false);
}

void InputFieldBase::Set(std::string text, bool notify)
{
    if (characterLimit > 0)
    {
        text.resize(PrefixOfCodePoints(text, characterLimit));
    }
    // Compared after the cut, so typing beyond the limit raises nothing.
    if (text == m_Text)
    {
        return;
    }
    m_Text = std::move(text);
    // Shown before the event, so handlers find the graphic up to date.
    ShowText();
    if (notify)
    {
        onValueChanged(m_Text);
    }
}

void InputFieldBase::Select()
{
    if (m_IsFocused || !isUsable())
    {
        return;
    }
    // Set before the event, so a handler that calls `Select` again does nothing.
    m_IsFocused = true;
    onSelect(m_Text);
}

void InputFieldBase::Deselect()
{
    if (!m_IsFocused)
    {
        return;
    }
    // Cleared first, so a handler that calls `Deselect` or `Submit` cannot raise these events
    // again.
    m_IsFocused = false;
    onEndEdit(m_Text);
    onDeselect(m_Text);
}

void InputFieldBase::Append(std::string_view typed)
{
    std::string text = m_Text;
    int length = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        length += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    std::size_t position = 0;
    // Only accepted characters count towards the limit. With "abc", a limit of 5 and a validator
    // that drops digits, typing "1x2y" gives "abcxy".
    while (position < typed.size() && (characterLimit <= 0 || length < characterLimit))
    {
        char32_t character = NextCodePoint(typed, position);
        if (onValidateInput)
        {
            // Held over the call, which may replace it.
            const OnValidateInput validate = onValidateInput;
            // The validator sees the text with the characters accepted so far, not yet the field's
            // own text.
            character = validate(text, length, character);
        }
        if (character != 0)
        {
            AppendCodePoint(text, character);
            ++length;
        }
    }
    setText(std::move(text));
}

void InputFieldBase::Submit()
{
    if (!m_IsFocused)
    {
        return;
    }
    // Raised while the field still has the focus. If a handler ends the editing itself, the
    // `Deselect` below does nothing.
    onSubmit(m_Text);
    Deselect();
}

void InputFieldBase::OnPointerClick(const PointerEvent&)
{
    Select();
}

void InputFieldBase::OnDisable()
{
    // Works on a field that is no longer usable, since `Deselect` checks only the focus.
    Deselect();
    Selectable::OnDisable();
}

void InputField::ShowText()
{
    // Without a text graphic the field still keeps its text and raises its events.
    if (textComponent)
    {
        textComponent->setText(text());
    }
}

} // namespace Engine
