#pragma once

#include "Base/Text/Format.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// Without the Unicode white space at its ends. The result is a view into `text`.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// Without any of the ASCII `characters` at its ends. The result is a view into `text`.
std::string_view Trim(std::string_view text, std::string_view characters);
std::string_view TrimStart(std::string_view text, std::string_view characters);
std::string_view TrimEnd(std::string_view text, std::string_view characters);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

enum class SplitOptions
{
    None,
    RemoveEmptyEntries,
};

/// The pieces between separators; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
/// Splits at each of the ASCII `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);
/// Splits at "\n", "\r\n" and "\r"; a break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

/// The items, written as `Format` writes them, with the separator between them.
template <class Range>
std::string Join(std::string_view separator, const Range& items)
{
    std::string text;
    std::string_view before;
    for (const auto& item : items)
    {
        text += before;
        FormatArgument(item).AppendTo(text);
        before = separator;
    }
    return text;
}

/// Replaces every occurrence. Raises ArgumentError when `from` is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Replace(std::string_view text, char from, char to);

/// Appends the line and a "\n".
void AppendLine(std::string& text, std::string_view line = {});

/// Orders by upper-cased code points: negative, zero or positive.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Writes every byte but letters, digits and "-._~" as "%XX".
std::string PercentEncode(std::string_view text);
/// Undoes `PercentEncode`; a "%" without two hexadecimal digits after it stays as it is.
std::string PercentDecode(std::string_view text);

} // namespace Engine
