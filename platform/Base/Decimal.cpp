#include "Base/Decimal.h"

#include "Base/Errors.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Strings.h"
#include "Base/Text/Unicode.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <optional>
#include <utility>

namespace Engine
{
namespace
{

/// Wide enough for a coefficient shifted by twice the largest scale; it lives on the stack.
using Integer = boost::multiprecision::int512_t;

constexpr unsigned k_CoefficientBits = 96;
constexpr size_t k_MaxIntegerDigits = 29;

Integer PowerOfTen(int exponent)
{
    return pow(Integer(10), static_cast<unsigned>(exponent));
}

Integer DivideToEven(const Integer& dividend, const Integer& divisor)
{
    Integer quotient;
    Integer remainder;
    divide_qr(dividend, divisor, quotient, remainder);
    const Integer excess = remainder * 2 - divisor;
    return excess > 0 || (excess == 0 && bit_test(quotient, 0)) ? quotient + 1 : quotient;
}

[[noreturn]] void ThrowOverflow()
{
    throw OverflowError("The value is too large or too small for a decimal.");
}

/// The digits of a number's text, on either side of its decimal separator.
struct DigitRuns
{
    std::string whole;
    std::string fraction;
};

DigitRuns SplitDigits(std::string_view text, const CultureInfo& culture)
{
    const std::string& point = culture.decimalSeparator;
    const size_t pointAt = point.empty() ? std::string_view::npos : text.find(point);
    DigitRuns runs{std::string(text.substr(0, pointAt)), {}};
    if (pointAt != std::string_view::npos)
    {
        runs.fraction = text.substr(pointAt + point.size());
    }
    if (!culture.groupSeparator.empty() && !runs.whole.starts_with(culture.groupSeparator))
    {
        runs.whole = Replace(runs.whole, culture.groupSeparator, "");
    }
    const std::string digits = runs.whole + runs.fraction;
    if (digits.empty() || !std::ranges::all_of(digits, IsAsciiDigit))
    {
        throw FormatError(Format("The text is not a decimal number: '{0}'", text));
    }
    return runs;
}

/// Drops the digits that cannot change the rounding, leaving a 1 in their place when they were not all zero.
void ShortenFraction(std::string& fraction)
{
    constexpr size_t k_DecidingDigits = Decimal::k_MaxScale + 1;
    if (fraction.size() > k_DecidingDigits)
    {
        const bool hasMore = fraction.find_first_not_of('0', k_DecidingDigits) != std::string::npos;
        fraction.replace(k_DecidingDigits, std::string::npos, hasMore ? "1" : "");
    }
}

} // namespace

/// An intermediate result, exact at any length.
struct Decimal::Wide
{
    Integer coefficient; ///< With the sign.
    int scale = 0;

    static Wide Of(const Decimal& value)
    {
        const Integer magnitude = Integer(value.m_High) << 64 | value.m_Low;
        return {value.m_IsNegative ? -magnitude : magnitude, value.m_Scale};
    }

    static Wide Sum(const Decimal& a, const Decimal& b)
    {
        const int scale = std::max(a.m_Scale, b.m_Scale);
        return {Of(a).AtScale(scale) + Of(b).AtScale(scale), scale};
    }

    Integer AtScale(int largerScale) const { return coefficient * PowerOfTen(largerScale - scale); }

    /// This over a positive divisor, with as many places as fit. Every try rounds the exact value, never a rounded one.
    /// Where rounding at some places passes the largest coefficient, that coefficient itself is a candidate too: next
    /// to the limit it may lie nearer than the value with one place fewer.
    Decimal Round(const Integer& divisor = 1) const
    {
        const Integer largest = (Integer(1) << k_CoefficientBits) - 1;
        std::optional<std::pair<Decimal, Integer>> atLimit; // The largest coefficient, and its distance.
        for (int places = std::min(scale, k_MaxScale); places >= 0; --places)
        {
            const Integer unit = divisor * PowerOfTen(scale - places);
            const Integer magnitude = DivideToEven(abs(coefficient), unit);
            if ((magnitude >> k_CoefficientBits) == 0)
            {
                if (atLimit && atLimit->second < Distance(magnitude, unit))
                {
                    return atLimit->first;
                }
                return Make(magnitude, places);
            }
            // The largest coefficient at these places lies below the value; with no places left, a value past it is
            // beyond the range.
            if (places > 0)
            {
                atLimit.emplace(Make(largest, places), Distance(largest, unit));
            }
        }
        ThrowOverflow();
    }

private:
    /// How far a coefficient in `unit`s lies from this value over the divisor, in that quotient's smallest units.
    Integer Distance(const Integer& magnitude, const Integer& unit) const
    {
        return abs(abs(coefficient) - magnitude * unit);
    }

    Decimal Make(const Integer& magnitude, int places) const
    {
        Decimal result;
        result.m_Low = static_cast<std::uint64_t>(magnitude & ~std::uint64_t{0});
        result.m_High = static_cast<std::uint32_t>(magnitude >> 64);
        result.m_Scale = static_cast<std::uint8_t>(places);
        result.m_IsNegative = coefficient < 0 && magnitude != 0;
        return result;
    }
};

Decimal Decimal::Parse(std::string_view text, const CultureInfo& culture)
{
    text = TrimNumberWhiteSpace(text);
    const bool isNegative = TakeSign(text);
    auto [whole, fraction] = SplitDigits(text, culture);
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() > k_MaxIntegerDigits)
    {
        ThrowOverflow();
    }
    ShortenFraction(fraction);

    Integer coefficient;
    for (const char digit : whole + fraction)
    {
        coefficient = coefficient * 10 + (digit - '0');
    }
    return Wide{isNegative ? -coefficient : coefficient, static_cast<int>(fraction.size())}.Round();
}

std::string Decimal::ToString() const
{
    std::string text = Integer(abs(Wide::Of(*this).coefficient)).str();
    if (m_Scale > 0)
    {
        text.insert(0, std::max<size_t>(text.size(), m_Scale + 1u) - text.size(), '0');
        text.insert(text.size() - m_Scale, ".");
    }
    return m_IsNegative ? "-" + text : text;
}

double Decimal::ToDouble() const
{
    return Engine::Parse<double>(ToString());
}

Decimal Decimal::operator-() const
{
    Decimal result = *this;
    result.m_IsNegative = !m_IsNegative && (m_Low != 0 || m_High != 0);
    return result;
}

Decimal Decimal::operator+(const Decimal& other) const
{
    return Wide::Sum(*this, other).Round();
}

Decimal Decimal::operator-(const Decimal& other) const
{
    return *this + -other;
}

Decimal Decimal::operator*(const Decimal& other) const
{
    return Wide{Wide::Of(*this).coefficient * Wide::Of(other).coefficient, m_Scale + other.m_Scale}.Round();
}

Decimal Decimal::operator/(const Decimal& other) const
{
    const Integer divisor = Wide::Of(other).coefficient;
    if (divisor == 0)
    {
        throw DivideByZeroError("Attempted to divide by zero.");
    }
    const Integer dividend = Wide::Of(*this).AtScale(k_MaxScale + other.m_Scale) * divisor.sign();
    Wide quotient = Wide::Of(Wide{dividend, k_MaxScale}.Round(abs(divisor)));

    // A quotient keeps only the places that it needs, or that its operands call for.
    const int fewestPlaces = std::max(m_Scale - other.m_Scale, 0);
    while (quotient.scale > fewestPlaces && quotient.coefficient % 10 == 0)
    {
        quotient = {quotient.coefficient / 10, quotient.scale - 1};
    }
    return quotient.Round();
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const
{
    return Wide::Sum(*this, -other).coefficient.sign() <=> 0;
}

bool Decimal::operator==(const Decimal& other) const
{
    return std::is_eq(*this <=> other);
}

} // namespace Engine
