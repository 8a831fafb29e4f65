/*
 * Turns text into a value through the Read overloads for bools, integers and floating-point
 * numbers, which report failure as a std::errc. Parse turns that code into an exception and
 * TryParse into none, so both accept the same texts. The templates are defined here and not in the
 * header, so other code can use only the types instantiated at the end.
 */
#include "Base/Text/Parse.h"

#include "Base/Errors.h"
#include "Base/Text/Strings.h"
#include "Base/Text/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace Engine
{
namespace
{

/// The white space around a number: tab, line feed, vertical tab, form feed, carriage return and space, and no other.
constexpr std::string_view k_NumberWhiteSpace = "\t\n\v\f\r ";

// from_chars stops quietly at the first character it cannot use, so "12x" must be refused by
// checking that it reached the end.
template <class T>
std::errc ReadWhole(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ptr == end ? result.ec : std::errc::invalid_argument;
}

// A bool is also std::integral; being no template, this overload wins over the integer one.
std::errc Read(std::string_view text, bool& value)
{
    value = EqualsIgnoreCase(text, "true");
    return value || EqualsIgnoreCase(text, "false") ? std::errc() : std::errc::invalid_argument;
}

template <std::integral T>
std::errc Read(std::string_view text, T& value)
{
    const bool isNegative = TakeSign(text);
    std::uint64_t magnitude = 0;
    if (const std::errc error = ReadWhole(text, magnitude); error != std::errc())
    {
        return error;
    }
    // The magnitude is read as 64 unsigned bits and checked against the type afterwards. For
    // int8_t the limit is 127, or 128 after a minus; for unsigned types a minus leaves 0, so "-0"
    // is valid and "-1" is out of range.
    const std::uint64_t limit = isNegative ? 0 - static_cast<std::uint64_t>(std::numeric_limits<T>::min())
                                           : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    value = static_cast<T>(isNegative ? 0 - magnitude : magnitude);
    return magnitude <= limit ? std::errc() : std::errc::result_out_of_range;
}

/// Tells a well-formed number that is too close to zero for its type from one that is too large.
bool IsBelowOne(std::string_view text)
{
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<std::int64_t>(mantissa.find_first_not_of("0."));
    const std::string_view exponentText = mantissa.size() < text.size() ? text.substr(mantissa.size() + 1) : "0";
    const auto exponent = TryParse<std::int32_t>(exponentText);
    return exponent ? point - firstDigit + *exponent < 0 : exponentText.starts_with('-');
}

template <std::floating_point T>
std::errc Read(std::string_view text, T& value)
{
    const bool isNegative = TakeSign(text);
    // Refuses what from_chars would accept beyond the documented forms, such as "inf", "nan" or a
    // second minus.
    const bool isNumeric = !text.empty() && (IsAsciiDigit(text[0]) || text[0] == '.');
    if (!isNumeric && text != "NaN" && text != "Infinity")
    {
        return std::errc::invalid_argument;
    }
    const std::errc error = ReadWhole(text, value);
    value = isNegative ? -value : value;
    // from_chars leaves the value untouched on a range error, so a tiny number reads as zero only
    // because Parse and TryParse start from T{}.
    return error == std::errc::result_out_of_range && IsBelowOne(text) ? std::errc() : error;
}

} // namespace

std::string_view TrimNumberWhiteSpace(std::string_view text)
{
    return Trim(text, k_NumberWhiteSpace);
}

bool TakeSign(std::string_view& text)
{
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative || text.starts_with('+') ? 1 : 0);
    return isNegative;
}

template <class T>
T Parse(std::string_view text)
{
    T value{};
    const std::errc error = Read(TrimNumberWhiteSpace(text), value);
    if (error == std::errc::result_out_of_range)
    {
        throw OverflowError("The number is too large or too small for its type: " + std::string(text));
    }
    if (error != std::errc())
    {
        throw FormatError("The text is not in a correct format: '" + std::string(text) + "'");
    }
    return value;
}

template <class T>
std::optional<T> TryParse(std::string_view text)
{
    T value{};
    return Read(TrimNumberWhiteSpace(text), value) == std::errc() ? std::optional(value) : std::nullopt;
}

#define PMR_PARSABLE(T)                    \
    template T Parse<T>(std::string_view); \
    template std::optional<T> TryParse<T>(std::string_view)

// A type must be listed here before other code can link against Parse or TryParse for it.
PMR_PARSABLE(bool);
PMR_PARSABLE(std::int8_t);
PMR_PARSABLE(std::uint8_t);
PMR_PARSABLE(std::int16_t);
PMR_PARSABLE(std::uint16_t);
PMR_PARSABLE(std::int32_t);
PMR_PARSABLE(std::uint32_t);
PMR_PARSABLE(std::int64_t);
PMR_PARSABLE(std::uint64_t);
PMR_PARSABLE(float);
PMR_PARSABLE(double);

} // namespace Engine
