/*
 * Converts between UTF-8, UTF-16 and UTF-32, classifies code points and maps their case, with
 * utf8proc supplying the Unicode data. Reading UTF-8 goes through `NextCodePoint` and writing it
 * through `AppendCodePoint`. Both put the replacement character in place of bad input, so the
 * conversions built on them need no error path. Classification asks whether a code point's general
 * category lies within a range. All functions are stateless.
 */
#include "Base/Text/Unicode.h"

#include <utf8proc.h>

namespace Engine
{
namespace
{

constexpr char32_t k_FirstNonAscii = 0x80;
constexpr char32_t k_FirstSupplementary = 0x10000;
constexpr char32_t k_HighSurrogate = 0xD800;
constexpr char32_t k_LowSurrogate = 0xDC00;
// The low ten bits carry a surrogate's payload, and the bits above them tell high from low.
constexpr char32_t k_SurrogateMask = 0x3FF;
constexpr int k_SurrogateBits = 10;
constexpr char32_t k_NextLine = 0x85;
constexpr char32_t k_SharpS = 0xDF;

bool IsSurrogate(char32_t unit, char32_t kind)
{
    // Clearing the payload leaves the first unit of the block, so 0xD83D becomes 0xD800 and
    // matches the high kind.
    return (unit & ~k_SurrogateMask) == kind;
}

// Depends on the order of utf8proc's category constants, in which related categories stand side by
// side; both ends are included.
bool IsInCategories(char32_t codePoint, utf8proc_category_t first, utf8proc_category_t last)
{
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    return category >= first && category <= last;
}

template <class Visitor>
void ForEachCodePoint(std::string_view text, Visitor visit)
{
    for (size_t position = 0; position < text.size();)
    {
        visit(NextCodePoint(text, position));
    }
}

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t))
{
    std::string result;
    // Only a first guess: a mapped letter may take more or fewer bytes than before, and each bad
    // byte grows to the three of the replacement character.
    result.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t codePoint) { AppendCodePoint(result, map(codePoint)); });
    return result;
}

} // namespace

// The first byte is read without a bounds check, so callers must make sure that `position` is
// below the text size. Each call moves on by at least one byte, which is what ends the loops built
// on it.
char32_t NextCodePoint(std::string_view text, size_t& position)
{
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + position;
    if (*bytes < k_FirstNonAscii)
    {
        ++position;
        return *bytes;
    }
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - position), &codePoint);
    // A bad sequence costs one byte only, so decoding picks up again at the next one: 0xC3
    // followed by "A" gives the replacement character, then "A".
    position += length > 0 ? static_cast<size_t>(length) : 1;
    return length > 0 ? static_cast<char32_t>(codePoint) : k_ReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    const auto value = static_cast<utf8proc_int32_t>(codePoint);
    utf8proc_uint8_t bytes[4];
    // Surrogates and values above 0x10FFFF are not valid code points and are swapped for the
    // replacement character; whatever remains fits in four bytes.
    const auto length = utf8proc_encode_char(
        utf8proc_codepoint_valid(value) ? value : static_cast<utf8proc_int32_t>(k_ReplacementCharacter), bytes);
    text.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    // Enough for any input, as no byte yields more than one unit: four bytes make at most two.
    units.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t codePoint) {
        if (codePoint >= k_FirstSupplementary)
        {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D. The low ten bits,
            // 0x200, give 0xDE00, and the subtraction does not affect them.
            units += static_cast<char16_t>(k_HighSurrogate + ((codePoint - k_FirstSupplementary) >> k_SurrogateBits));
            codePoint = k_LowSurrogate + (codePoint & k_SurrogateMask);
        }
        units += static_cast<char16_t>(codePoint);
    });
    return units;
}

std::u32string ToUtf32(std::string_view text)
{
    std::u32string codePoints;
    ForEachCodePoint(text, [&](char32_t codePoint) { codePoints += codePoint; });
    return codePoints;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string result;
    for (size_t index = 0; index < text.size(); ++index)
    {
        char32_t codePoint = text[index];
        // A high surrogate counts only with a low one right after it, and the length test must
        // come before that unit is read. An unpaired one falls through and is replaced on writing.
        if (IsSurrogate(codePoint, k_HighSurrogate) && index + 1 < text.size() &&
            IsSurrogate(text[index + 1], k_LowSurrogate))
        {
            codePoint = k_FirstSupplementary + ((codePoint & k_SurrogateMask) << k_SurrogateBits) +
                        (text[++index] & k_SurrogateMask);
        }
        AppendCodePoint(result, codePoint);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string result;
    for (const char32_t codePoint : text)
    {
        AppendCodePoint(result, codePoint);
    }
    return result;
}

std::string ToUtf8(char32_t codePoint)
{
    return ToUtf8(std::u32string_view(&codePoint, 1));
}

size_t Utf16Length(std::string_view text)
{
    size_t length = 0;
    ForEachCodePoint(text, [&](char32_t codePoint) { length += codePoint >= k_FirstSupplementary ? 2 : 1; });
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    for (size_t position = 0; position < text.size();)
    {
        const size_t start = position;
        // A genuine U+FFFD in the text takes three bytes, so the replacement character after a
        // step of one byte can only mean a failed decode.
        if (NextCodePoint(text, position) == k_ReplacementCharacter && position == start + 1)
        {
            return false;
        }
    }
    return true;
}

bool IsLetter(char32_t codePoint)
{
    // The range runs over upper, lower, title-case, modifier and other letters; combining marks
    // and letter-like numbers such as Roman numerals are outside it.
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsDigit(char32_t codePoint)
{
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND);
}

bool IsLetterOrDigit(char32_t codePoint)
{
    return IsLetter(codePoint) || IsDigit(codePoint);
}

bool IsWhiteSpace(char32_t codePoint)
{
    if (codePoint < k_FirstNonAscii)
    {
        return codePoint == ' ' || (codePoint >= '\t' && codePoint <= '\r');
    }
    // U+0085 is a control character by category and needs its own test. The range covers space,
    // line and paragraph separators, so the no-break space counts as white space too.
    return codePoint == k_NextLine || IsInCategories(codePoint, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsPunctuation(char32_t codePoint)
{
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_PC, UTF8PROC_CATEGORY_PO);
}

bool IsControl(char32_t codePoint)
{
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_CC, UTF8PROC_CATEGORY_CC);
}

bool IsUpper(char32_t codePoint)
{
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LU);
}

bool IsLower(char32_t codePoint)
{
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_LL, UTF8PROC_CATEGORY_LL);
}

char32_t ToUpper(char32_t codePoint)
{
    // Unicode gives the sharp s no single upper-case letter, though the library does.
    return codePoint == k_SharpS ? codePoint
                                 : static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
}

char32_t ToLower(char32_t codePoint)
{
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint)));
}

std::string ToUpper(std::string_view text)
{
    // The parameter type of `MapCodePoints` picks the code point overload here, not this function.
    // The result can differ in byte length from the text, so offsets into one do not fit the
    // other.
    return MapCodePoints(text, ToUpper);
}

std::string ToLower(std::string_view text)
{
    return MapCodePoints(text, ToLower);
}

} // namespace Engine
