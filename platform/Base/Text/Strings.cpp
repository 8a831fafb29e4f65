/*
 * Trims, splits, replaces, compares and percent-codes UTF-8 text held in string views. The
 * splitting functions end in one loop, `SplitWith`, which is handed a way to find the next
 * separator, and text replacement is a split followed by a join. White space and case are judged
 * by code point through the Unicode helpers, while separators and trim characters are matched as
 * bytes. No state is kept between calls.
 */
#include "Base/Text/Strings.h"

#include "Base/Errors.h"
#include "Base/Text/Unicode.h"

#include <algorithm>
#include <charconv>

namespace Engine
{
namespace
{

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// `find(start)` gives the position of the next separator.
template <class Finder>
std::vector<std::string> SplitWith(std::string_view text, size_t separatorLength, SplitOptions options, Finder find)
{
    std::vector<std::string> pieces;
    // The `<=` lets a separator at the very end yield one last empty piece: "a," gives "a" and "".
    // When no separator is left, `end` becomes the text size, so the step below moves `start` past
    // it and ends the loop.
    for (size_t start = 0; start <= text.size();)
    {
        const size_t end = std::min(find(start), text.size());
        if (end > start || options == SplitOptions::None)
        {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + separatorLength;
    }
    return pieces;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text)
{
    // Each test decodes the first code point anew, so `length` has to be back at 0 before it;
    // afterwards it holds the number of bytes to drop.
    for (size_t length = 0; !text.empty() && IsWhiteSpace(NextCodePoint(text, length)); length = 0)
    {
        text.remove_prefix(length);
    }
    return text;
}

std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty())
    {
        size_t start = text.size() - 1;
        // Steps back over continuation bytes to the lead byte of the last code point, since
        // decoding works only forwards.
        while (start > 0 && IsContinuationByte(text[start]))
        {
            --start;
        }
        size_t end = start;
        // The decoded code point must also reach the end of the text. A space followed by a stray
        // continuation byte decodes as white space but stops short, and is kept.
        if (!IsWhiteSpace(NextCodePoint(text, end)) || end != text.size())
        {
            break;
        }
        text = text.substr(0, start);
    }
    return text;
}

std::string_view Trim(std::string_view text, std::string_view characters)
{
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters)
{
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters)
{
    // When nothing but `characters` is found the search gives npos, and npos + 1 wraps to 0, which
    // leaves an empty view.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsBlank(std::string_view text)
{
    return TrimStart(text).empty();
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options)
{
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options)
{
    // An empty separator would be found at `start` each time and never move the loop on.
    // `SplitAny` with no separators finds nothing and returns the text whole.
    if (separator.empty())
    {
        return SplitAny(text, separator, options);
    }
    return SplitWith(text, separator.size(), options, [&](size_t start) { return text.find(separator, start); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options)
{
    return SplitWith(text, 1, options, [&](size_t start) { return text.find_first_of(separators, start); });
}

std::vector<std::string> SplitLines(std::string_view text)
{
    // Pairs are folded first, or "\r\n" would count as two breaks. "a\r\n\r\nb" becomes "a\n\nb"
    // and gives "a", "" and "b".
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    // There is at least one piece here because empty ones are kept. An empty text therefore ends
    // up with no lines at all.
    if (lines.back().empty())
    {
        lines.pop_back();
    }
    return lines;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
    {
        throw ArgumentError("The text to replace cannot be empty.");
    }
    // Empty pieces must be kept, as each gap between pieces stands for one occurrence. Matches are
    // taken from the left without overlap: "aaa" with "aa" replaced by "b" gives "ba".
    return Join(to, Split(text, from));
}

std::string Replace(std::string_view text, char from, char to)
{
    std::string result(text);
    std::ranges::replace(result, from, to);
    return result;
}

void AppendLine(std::string& text, std::string_view line)
{
    text += line;
    text += '\n';
}

int CompareIgnoreCase(std::string_view a, std::string_view b)
{
    size_t inA = 0;
    size_t inB = 0;
    while (inA < a.size() && inB < b.size())
    {
        const char32_t left = ToUpper(NextCodePoint(a, inA));
        const char32_t right = ToUpper(NextCodePoint(b, inB));
        if (left != right)
        {
            return left < right ? -1 : 1;
        }
    }
    // One text has run out with all before it equal, so the one with something left is the
    // greater; 0 means both ended together.
    return static_cast<int>(inA < a.size()) - static_cast<int>(inB < b.size());
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return CompareIgnoreCase(a, b) == 0;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return ToUpper(text).starts_with(ToUpper(prefix));
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    return ToUpper(text).ends_with(ToUpper(suffix));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return Contains(ToUpper(text), ToUpper(part));
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char character : text)
    {
        if (IsAsciiLetter(character) || IsAsciiDigit(character) || Contains("-._~", {&character, 1}))
        {
            encoded += character;
        }
        else
        {
            // The cast keeps bytes from 0x80 up from turning negative; a two-byte letter such as
            // U+00E9 becomes "%C3%A9".
            encoded += Format("%{0:X2}", static_cast<std::uint8_t>(character));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const char* digits = text.data() + at + 1;
        std::uint8_t byte = 0;
        // Both digits must lie inside the text and both must be read, so "%4" and "%4G" are copied
        // unchanged.
        const bool isEscape =
            text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[at];
        at += isEscape ? 2 : 0;
    }
    return decoded;
}

} // namespace Engine
