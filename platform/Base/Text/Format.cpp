/*
 * Builds text from a pattern by copying plain characters and handing each braced field to
 * AppendField, which finds the argument and lets it append itself. FormatArgument::AppendTo picks
 * the writer from the type its variant holds. All output goes into one growing string, so padding
 * is inserted after a field is written, counted from where that field began.
 */
#include "Base/Text/Format.h"

#include "Base/Errors.h"
#include "Base/Text/NumberText.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Unicode.h"

#include <cstdlib>

namespace Engine
{
namespace
{

// Bounds the width both ways, which limits the padding one field can ask for and keeps std::abs
// away from the smallest int.
constexpr int k_MaxWidth = 10'000;

[[noreturn]] void ThrowBadPattern(std::string_view pattern)
{
    throw FormatError("The format pattern is not valid for its arguments: " + std::string(pattern));
}

/// Cuts the separator and all that follows off the text, and returns what followed.
std::optional<std::string_view> CutTail(std::string_view& text, char separator)
{
    const size_t at = text.find(separator);
    if (at == std::string_view::npos)
    {
        return std::nullopt;
    }
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

// Counts UTF-16 units, not bytes. For "ab", a width of 5 puts three spaces before it and -5 puts
// them after; a longer text is never cut.
void Align(std::string& text, size_t start, int width)
{
    const int padding = std::abs(width) - static_cast<int>(Utf16Length(std::string_view(text).substr(start)));
    if (padding > 0)
    {
        text.insert(width < 0 ? text.size() : start, static_cast<size_t>(padding), ' ');
    }
}

/// Appends the argument that the text between a pair of braces asks for; false when that text is not valid.
bool AppendField(std::string& text, std::string_view field, std::span<const FormatArgument> arguments)
{
    // The colon is cut before the comma because a specifier may hold commas: "0:#,##0" must give
    // index 0 and the picture "#,##0", with no width.
    const std::string_view specifier = CutTail(field, ':').value_or("");
    const auto width = TryParse<int>(CutTail(field, ',').value_or("0"));
    const auto index = TryParse<std::uint32_t>(field);
    if (!index || *index >= arguments.size() || !width || *width < -k_MaxWidth || *width > k_MaxWidth)
    {
        return false;
    }
    const size_t start = text.size();
    arguments[*index].AppendTo(text, specifier);
    if (*width != 0)
    {
        Align(text, start, *width);
    }
    return true;
}

} // namespace

void FormatArgument::AppendTo(std::string& text, std::string_view specifier) const
{
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string_view>)
            {
                // Texts, bools and chars ignore the specifier.
                text += value;
            }
            else if constexpr (std::same_as<T, Custom>)
            {
                text += value.write(value.value, specifier);
            }
            else
            {
                text += NumberToText(value, specifier);
            }
        },
        m_Value);
}

std::string FormatValue(const FormatArgument& value, std::string_view specifier)
{
    std::string text;
    value.AppendTo(text, specifier);
    return text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at)
    {
        const char current = pattern[at];
        if (current != '{' && current != '}')
        {
            text += current;
        }
        else if (at + 1 < pattern.size() && pattern[at + 1] == current)
        {
            // Writes one brace of the doubled pair; this increment and the loop's own step over
            // both.
            text += pattern[at++];
        }
        else
        {
            // A lone '}' is treated like an unclosed '{' and fails. A field ends at the first '}',
            // so a specifier cannot contain one.
            const size_t end = current == '{' ? pattern.find('}', at) : std::string_view::npos;
            if (end == std::string_view::npos || !AppendField(text, pattern.substr(at + 1, end - at - 1), arguments))
            {
                ThrowBadPattern(pattern);
            }
            at = end;
        }
    }
    return text;
}

} // namespace Engine
