#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Palomir
{

/// A set of flags in one integer, held by value. Bit numbers wrap around at the integer's width.
template <std::signed_integral Bits>
struct BitFlagOf
{
    Bits flag = 0;

    /// The value with only that bit set.
    static constexpr Bits MaskOf(int bit)
    {
        constexpr int k_HighestBit = sizeof(Bits) * 8 - 1;
        return static_cast<Bits>(std::make_unsigned_t<Bits>{1} << (bit & k_HighestBit));
    }

    constexpr void Clear() { flag = 0; }
    constexpr void SetBit(int bit, bool boolValue) { SetFlag(MaskOf(bit), boolValue); }
    constexpr void SetFlag(Bits inputFlag, bool boolValue) { flag = boolValue ? flag | inputFlag : flag & ~inputFlag; }
    constexpr bool GetBit(int bit) const { return GetFlag(MaskOf(bit)); }

    /// True when every bit of `inputFlag` is set, so also for 0.
    constexpr bool GetFlag(Bits inputFlag) const { return (inputFlag & ~flag) == 0; }

    /// True when any bit is set.
    constexpr bool isTrue() const { return flag != 0; }
    constexpr bool isFalse() const { return flag == 0; }
};

/// A set of 32 flags.
struct BitFlag : BitFlagOf<std::int32_t>
{
    constexpr void InitFlag(int uintCond) { flag = uintCond; }

    /// Clears all *but* the given bits. To remove bits, use `SetFlag(bits, false)`.
    constexpr void ClearFlag(int uintCond) { flag &= uintCond; }
};

/// A set of 64 flags.
struct BitFlag64 : BitFlagOf<std::int64_t>
{
};

} // namespace Palomir
