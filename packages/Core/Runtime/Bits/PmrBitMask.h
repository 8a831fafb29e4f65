#pragma once

#include "Base/Objects/Ref.h"
#include "Base/Reflection/Described.h"

#include <span>
#include <vector>

namespace Palomir
{

/// A table of 32 masks, all 0 at first. A set bit forbids: the match operations answer true for *clear* bits.
/// A key outside 0 to 31 raises `RangeError`.
class PmrBitMask : public virtual Object
{
    PMR_DESCRIBED;

public:
    static constexpr int k_MaskCount = 32;

    int& operator[](int key);
    int operator[](int key) const;

    /// True when bit `compare_bit` of the key's mask is clear.
    bool MatchBit(int key_bit, int compare_bit) const;
    /// True when the key's mask has no bit in common with `compare_flag`.
    bool MatchMask(int key_bit, int compare_flag) const;

    /// The mask with these bits set; bit numbers wrap around at 32.
    static int ToMask(std::span<const int> bits);

private:
    std::vector<int> m_BitMask = std::vector<int>(k_MaskCount);
};

} // namespace Palomir
