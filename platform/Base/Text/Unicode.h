#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// Stands in for bytes that are no UTF-8 and for unpaired surrogates: no conversion here ever fails.
inline constexpr char32_t k_ReplacementCharacter = 0xFFFD;

/// Decodes the code point that starts at `position`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t codePoint);

/// The number of UTF-16 units that the text takes.
size_t Utf16Length(std::string_view text);
bool IsValidUtf8(std::string_view text);

bool IsLetter(char32_t codePoint);
/// A decimal digit of any script.
bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
bool IsPunctuation(char32_t codePoint);
bool IsControl(char32_t codePoint);
bool IsUpper(char32_t codePoint);
bool IsLower(char32_t codePoint);

/// Case mappings are one to one and the same in every locale.
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

constexpr bool IsAsciiDigit(char character)
{
    return character >= '0' && character <= '9';
}

constexpr char ToUpperAscii(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

constexpr bool IsAsciiLetter(char character)
{
    return ToUpperAscii(character) >= 'A' && ToUpperAscii(character) <= 'Z';
}

} // namespace Engine
