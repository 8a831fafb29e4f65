/*
 * Both match operations end in `MatchMask`, which reads the key's mask through `At`; `ToMask`
 * builds masks to compare with it.
 */
#include "Core/Runtime/Bits/PmrBitMask.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Bits/BitFlag.h"

namespace Palomir
{

PMR_REFLECT(PmrBitMask, Object)
{
    PMR_FIELD(m_BitMask);
}

int& PmrBitMask::operator[](int key)
{
    return At(m_BitMask, key);
}

int PmrBitMask::operator[](int key) const
{
    return At(m_BitMask, key);
}

bool PmrBitMask::MatchBit(int key_bit, int compare_bit) const
{
    return MatchMask(key_bit, BitFlag::MaskOf(compare_bit));
}

bool PmrBitMask::MatchMask(int key_bit, int compare_flag) const
{
    // For a stored mask of 6, `compare_flag` 1 gives 0 and so true, while 2 gives false.
    return ((*this)[key_bit] & compare_flag) == 0;
}

int PmrBitMask::ToMask(std::span<const int> bits)
{
    int mask = 0;
    for (const int bit : bits)
    {
        mask |= BitFlag::MaskOf(bit);
    }
    return mask;
}

} // namespace Palomir
