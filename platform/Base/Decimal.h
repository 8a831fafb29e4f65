#pragma once

#include "Base/Text/Culture.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// An exact decimal number: a sign, a 96-bit coefficient and 0 to 28 decimal places.
///
/// Results keep their places (1.50 + 1 is 2.50) and are exact when they fit; otherwise they are rounded to the nearest
/// value, ties to even. One beyond the range raises OverflowError, and a division by zero DivideByZeroError.
class Decimal
{
public:
    static constexpr int k_MaxScale = 28;

    Decimal() = default;

    template <std::integral T>
    constexpr Decimal(T value)
        : m_Low(value < 0 ? 0 - static_cast<std::uint64_t>(value) : value), m_IsNegative(value < 0)
    {
    }

    /// Reads an optional sign, then digits with group separators before the one decimal separator.
    /// Raises FormatError or OverflowError.
    static Decimal Parse(std::string_view text, const CultureInfo& culture = {});

    /// With all its places, and "." as the separator.
    std::string ToString() const;
    double ToDouble() const;

    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal operator/(const Decimal& other) const;

    /// By value: 1.50 equals 1.5.
    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const;

private:
    struct Wide;

    std::uint64_t m_Low = 0;
    std::uint32_t m_High = 0;
    std::uint8_t m_Scale = 0;
    bool m_IsNegative = false;
};

} // namespace Engine
