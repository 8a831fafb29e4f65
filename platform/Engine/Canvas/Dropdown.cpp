/*
 * Keeps the chosen index and mirrors the option it stands for in the optional caption text and
 * image. Both setters go through Set, which differs only in whether it raises the event; changes
 * to the list through the methods here refresh the caption as well.
 */
#include "Engine/Canvas/Dropdown.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT(Dropdown::OptionData)
{
    PMR_FIELD(text);
    PMR_FIELD(image);
}

PMR_REFLECT(Dropdown, Selectable, IPointerClickHandler)
{
    PMR_FIELD(onValueChanged);
    PMR_FIELD(options);
    PMR_FIELD(captionText);
    PMR_FIELD(captionImage);
    PMR_FIELD(m_Value);
}

void Dropdown::setValue(int value)
{
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value)
{
    Set(value, false);
}

void Dropdown::Set(int value, bool notify)
{
    // Without options this is 0, so any value becomes 0. With three options, 7 becomes 2.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int clamped = std::clamp(value, 0, last);
    // Compared after clamping: asking for 7 when 2 is already the last and chosen index raises
    // nothing.
    if (clamped == m_Value)
    {
        return;
    }
    m_Value = clamped;
    RefreshShownValue();
    if (notify)
    {
        // Raised last, so that handlers find the new value and caption in place.
        onValueChanged(m_Value);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
    {
        options.push_back({text, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<OptionData> added)
{
    for (OptionData& option : added)
    {
        options.push_back(std::move(option));
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options.clear();
    // Goes back to the first index without raising onValueChanged.
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // The options are a public field and can shrink without the index following, so the index is
    // checked before use.
    const bool hasOption = m_Value >= 0 && m_Value < static_cast<int>(options.size());
    if (captionText)
    {
        captionText->setText(hasOption ? options[static_cast<std::size_t>(m_Value)].text : std::string());
    }
    if (captionImage)
    {
        captionImage->sprite = hasOption ? options[static_cast<std::size_t>(m_Value)].image : nullptr;
        // An image without a sprite is disabled rather than left showing.
        captionImage->setEnabled(captionImage->sprite != nullptr);
    }
}

void Dropdown::Show()
{
    if (isUsable())
    {
        m_IsExpanded = true;
    }
}

void Dropdown::Hide()
{
    m_IsExpanded = false;
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    // A click opens the list but does not close it again; Hide does that.
    Show();
}

} // namespace Engine
