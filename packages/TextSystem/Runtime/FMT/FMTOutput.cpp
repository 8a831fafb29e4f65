/*
 * Writes values into one text builder, asking the current style for a format at the moment of each
 * int, float or date append. An empty format, which is also what a missing style yields, selects
 * the plain form. The style therefore has to be set before the value is appended, and changing it
 * leaves text already written as it was. Date formats take one more step: their text is parsed
 * once and then served from a lookup shared by all outputs.
 */
#include "TextSystem/Runtime/FMT/FMTOutput.h"

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Extensions/StringExtends.h"
#include "TextSystem/Runtime/FMT/FMTStyle.h"

namespace Palomir
{
namespace
{

using StandardFormatLookup = HashMap<std::string, StandardFormat>;

StandardFormatLookup& s_StandardFormatLookup()
{
    return Immortal<StandardFormatLookup, FMTOutputUtils>();
}

} // namespace

std::string_view FMTOutput::floatToString() const
{
    return m_Style ? std::string_view(m_Style->floatToString()) : std::string_view();
}

std::string_view FMTOutput::intToString() const
{
    return m_Style ? std::string_view(m_Style->intToString()) : std::string_view();
}

std::string_view FMTOutput::dateTimeToString() const
{
    return m_Style ? std::string_view(m_Style->dateTimeToString()) : std::string_view();
}

void FMTOutput::Append(std::string_view value, std::size_t startIndex, std::size_t count)
{
    m_StringBuilder.Append(value, startIndex, count);
}

void FMTOutput::Append(int value)
{
    const std::string_view format = intToString();
    if (format.empty())
    {
        m_StringBuilder.AppendInteger(value);
    }
    else
    {
        m_StringBuilder.AppendFormatted(value, format);
    }
}

void FMTOutput::Append(float value)
{
    const std::string_view format = floatToString();
    if (format.empty())
    {
        m_StringBuilder.AppendFloat(value);
    }
    else
    {
        m_StringBuilder.AppendFormatted(value, format);
    }
}

void FMTOutput::Append(const DateTime& value)
{
    const std::string_view format = dateTimeToString();
    m_StringBuilder.AppendDate(value, format.empty() ? StandardFormat{} : FMTOutputUtils::GetStandardFormat(format));
}

// A number or date inside a Value is turned into text first, so the style's formats do not apply
// to it, unlike in the typed overloads. A string is passed on directly, which spares the
// conversion.
void FMTOutput::Append(const Value& value)
{
    if (const std::string* text = value.TryGet<std::string>())
    {
        Append(*text);
        return;
    }
    Append(value.ToString());
}

void FMTOutput::AppendLine(std::string_view text)
{
    if (!text.empty())
    {
        m_StringBuilder.AppendLine(text);
    }
}

void FMTOutput::AppendLine(int value)
{
    Append(value);
    m_StringBuilder.Append('\n');
}

void FMTOutput::AppendLine(float value)
{
    Append(value);
    m_StringBuilder.Append('\n');
}

void FMTOutput::AppendLine(const DateTime& value)
{
    Append(value);
    m_StringBuilder.Append('\n');
}

// The line break is written even when the value's text is empty, whereas the text overload writes
// nothing in that case.
void FMTOutput::AppendLine(const Value& value)
{
    Append(value);
    m_StringBuilder.Append('\n');
}

void FMTOutput::AppendParamArray(std::span<const Value> array)
{
    // The items are gathered in a local string because the helper fills a string, not the builder.
    std::string text;
    StringExtends::AppendParamArray(text, array);
    Append(text);
}

StandardFormat FMTOutputUtils::GetStandardFormat(std::string_view text)
{
    StandardFormatLookup& lookup = s_StandardFormatLookup();
    if (const StandardFormat* format = lookup.Find(text))
    {
        return *format;
    }
    // Parsing comes before the insert, so a format that raises an error leaves no entry and raises
    // it again on the next call.
    const StandardFormat format = ParseStandardDateFormat(text);
    lookup.TryAdd(std::string(text), format);
    return format;
}

} // namespace Palomir
