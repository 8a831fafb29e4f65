/*
 * Writes integers, floats and doubles in the notation a specifier asks for. Most numbers are first
 * reduced to a sign, decimal digits and the place of the point, and WriteDigits then chooses the
 * plain, scientific, general or picture form. Rounding and scaling by 100 work on those decimals,
 * so they add no binary error. Integers under an empty specifier, D or X skip this and are written
 * from their bits, and infinities and NaN become words before any specifier is read.
 */
#include "Base/Text/NumberText.h"

#include "Base/Errors.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Strings.h"
#include "Base/Text/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine
{
namespace
{

constexpr int k_FloatDigits = 7;
constexpr int k_DoubleDigits = 15;
// The largest 64-bit value has 20 digits, so an integer under a bare "G" never turns scientific.
constexpr int k_IntegerDigits = 20;
// 0.0001 has exponent -4 and stays plain; 0.00001 turns scientific.
constexpr int k_SmallestPlainExponent = -4;

/// A finite number as decimal digits: 0.`digits` times ten to the `point`. Zero has no digits.
struct Digits
{
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
    std::string digits;
    int point = 0;
    bool isNegative = false;

    // Positions before or after the stored digits read as '0', which gives the writers their
    // leading and trailing zeros without bounds checks.
    char At(int index) const
    {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<size_t>(index)] : '0';
    }

    /// Keeps the first `count` digits, rounding halves away from zero.
    void Round(int count)
    {
        // Only the first dropped digit decides. A negative count reads '0' here, so a number far
        // below the last kept place becomes zero.
        const bool carries = At(count) >= '5';
        digits.resize(static_cast<size_t>(std::clamp(count, 0, static_cast<int>(digits.size()))));
        // On a carry the trailing nines would turn into zeros, so they are dropped and the digit
        // before them is raised: "1296" kept to three digits becomes "13". If only nines were
        // kept, "1" with the point moved up replaces them, as when 9.96 becomes 10.0 at one
        // decimal.
        digits.erase(digits.find_last_not_of(carries ? '9' : '0') + 1);
        if (carries && digits.empty())
        {
            digits = "1";
            ++point;
        }
        else if (carries)
        {
            ++digits.back();
        }
    }
};

/// How a number is laid out without an exponent.
struct Layout
{
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

/// A letter with an optional precision, such as "F2".
struct Standard
{
    char letter = 'G'; ///< In upper case.
    bool isUpper = true;
    std::optional<int> precision;
};

// None means that the specifier is to be read as a picture. At most two digits may follow the
// letter, so a precision is 0 to 99, and a letter alone leaves it unset.
std::optional<Standard> ReadStandard(std::string_view specifier)
{
    if (specifier.empty())
    {
        return Standard{};
    }
    const char letter = ToUpperAscii(specifier[0]);
    const std::string_view rest = specifier.substr(1);
    if (letter < 'A' || letter > 'Z' || rest.size() > 2 || !std::ranges::all_of(rest, IsAsciiDigit))
    {
        return std::nullopt;
    }
    return Standard{letter, letter == specifier[0], TryParse<int>(rest)};
}

std::string WritePlain(Digits number, const Layout& layout)
{
    number.Round(number.point + layout.maxDecimals);
    // Tested after rounding, so that -0.001 under "F2" gives "0.00" without a minus.
    const bool isZero = number.digits.empty();
    std::string text = number.isNegative && !isZero ? "-" : "";
    // Counts places down from the leftmost integer digit; places above the number's own give
    // leading zeros. A comma follows places 4, 7 and so on, so 1234567 becomes "1,234,567".
    for (int place = std::max(isZero ? 0 : number.point, layout.minIntegerDigits); place > 0; --place)
    {
        text += number.At(number.point - place);
        if (layout.isGrouped && place > 1 && place % 3 == 1)
        {
            text += ',';
        }
    }
    // Digits left behind the point are all written, then filled up to the minimum: 12.5 under "F2"
    // has one and needs two, giving "12.50".
    const int decimals =
        std::max(layout.minDecimals, isZero ? 0 : static_cast<int>(number.digits.size()) - number.point);
    for (int place = 0; place < decimals; ++place)
    {
        text += place == 0 ? "." : "";
        text += number.At(number.point + place);
    }
    return text;
}

std::string WriteScientific(Digits number, const Layout& layout, bool isUpper, int exponentDigits)
{
    number.Round(layout.maxDecimals + 1);
    // Read after rounding, because a carry moves the point: 9.99 under "E1" becomes "1.0E+001".
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.point = 1;
    return fmt::format("{}{}{:+0{}}", WritePlain(number, layout), isUpper ? 'E' : 'e', exponent, exponentDigits + 1);
}

/// The shorter of the plain and the scientific form for a number of `precision` significant digits.
std::string WriteGeneral(Digits number, int precision, bool isUpper)
{
    // Rounding comes before the choice of form: 999.9 at three digits becomes 1000, whose exponent
    // 3 is no longer below the precision, so the result is "1E+03".
    number.Round(precision);
    const int exponent = number.point - 1;
    if (!number.digits.empty() && (exponent >= precision || exponent < k_SmallestPlainExponent))
    {
        return WriteScientific(number, {.maxDecimals = precision}, isUpper, 2);
    }
    return WritePlain(number, {.maxDecimals = precision - number.point});
}

/// A picture is a run of "0", "#", "," and "." with plain text around it; a "%" there multiplies by 100.
std::string WritePicture(Digits number, std::string_view picture)
{
    const size_t first = picture.find_first_of("0#.");
    if (first == std::string_view::npos)
    {
        return std::string(picture);
    }
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    // Moving the point two places multiplies by 100 exactly.
    number.point += Contains(picture, "%") ? 2 : 0;
    // "#,##0.0#" gives at least one integer digit, one to two decimals and grouping, so 1234.5
    // becomes "1,234.5". With no '0' in the fraction, rfind returns npos and adding 1 wraps to a
    // minimum of 0.
    const Layout layout{.minIntegerDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
                        .maxDecimals = static_cast<int>(fraction.size()),
                        .isGrouped = Contains(whole, ",")};
    return fmt::format("{}{}{}", picture.substr(0, first), WritePlain(number, layout), picture.substr(end));
}

std::string WriteDigits(Digits number, std::string_view specifier, int naturalPrecision)
{
    const auto standard = ReadStandard(specifier);
    if (!standard)
    {
        return WritePicture(number, specifier);
    }
    const int decimals = standard->precision.value_or(standard->letter == 'E' ? 6 : 2);
    const Layout layout{1, decimals, decimals, standard->letter == 'N' || standard->letter == 'P'};
    switch (standard->letter)
    {
    case 'F':
    case 'N':
        return WritePlain(number, layout);
    case 'P':
        number.point += 2;
        return WritePlain(number, layout) + "%";
    case 'E':
        return WriteScientific(number, layout, standard->isUpper, 3);
    case 'G':
    case 'R':
    {
        const int asked = standard->precision.value_or(0);
        // Shortest digits may outnumber the natural precision; taking the larger count keeps a
        // bare "G" or "R" from rounding them away. A precision of 0 counts as not given.
        const int shortest = std::max(naturalPrecision, static_cast<int>(number.digits.size()));
        return WriteGeneral(number, asked > 0 ? asked : shortest, standard->isUpper);
    }
    // D and X arrive here only for floats and doubles, since NumberToText handles them for
    // integers.
    default:
        throw FormatError("The format specifier is not valid for this number: " + std::string(specifier));
    }
}

template <class T>
std::string WriteFloat(T value, std::string_view specifier, int naturalPrecision)
{
    if (!std::isfinite(value))
    {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    Digits number{.digits = {}, .point = 0, .isNegative = value < 0};
    if (value != 0)
    {
        char buffer[32];
        // Gives the fewest digits that read back as the same value, at most 17 for a double, so
        // the buffer suffices. 12.5 arrives as "1.25e+01", which becomes digits "125" and point 1
        // + 1 = 2.
        char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
        char* exponent = std::find(buffer, end, 'e');
        std::copy_if(buffer, exponent, std::back_inserter(number.digits), IsAsciiDigit);
        number.point = Parse<int>(std::string_view(exponent + 1, end)) + 1;
    }
    return WriteDigits(std::move(number), specifier, naturalPrecision);
}

} // namespace

std::string NumberToText(FormatArgument::Integer value, std::string_view specifier)
{
    // Unsigned negation also gives the right magnitude for the smallest 64-bit integer, which has
    // no positive counterpart.
    const std::uint64_t magnitude = value.isNegative ? 0 - value.bits : value.bits;
    const auto standard = ReadStandard(specifier);
    if (standard && (specifier.empty() || standard->letter == 'D'))
    {
        // The sign stays outside the zero padding, so -7 under "D3" is "-007".
        return fmt::format("{}{:0{}}", value.isNegative ? "-" : "", magnitude, standard->precision.value_or(1));
    }
    if (standard && standard->letter == 'X')
    {
        // Cuts the sign extension back to the integer's own width: -1 in one byte is "FF", not
        // sixteen digits. The byte count must be 1 to 8, as 0 would shift by 64.
        const std::uint64_t bits = value.bits & (~std::uint64_t{0} >> (64 - 8 * value.byteCount));
        const std::string text = fmt::format("{:0{}x}", bits, standard->precision.value_or(1));
        return standard->isUpper ? ToUpper(text) : text;
    }
    const std::string digits = magnitude != 0 ? std::to_string(magnitude) : "";
    return WriteDigits({digits, static_cast<int>(digits.size()), value.isNegative}, specifier, k_IntegerDigits);
}

// Kept apart from double because the shortest digits depend on the type: 0.1f is "0.1" here, but
// widened it would show digits that the float never had.
std::string NumberToText(float value, std::string_view specifier)
{
    return WriteFloat(value, specifier, k_FloatDigits);
}

std::string NumberToText(double value, std::string_view specifier)
{
    return WriteFloat(value, specifier, k_DoubleDigits);
}

} // namespace Engine
