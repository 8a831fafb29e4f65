/*
 * Pins down how bit numbers wrap and how masks are compared in the flag and mask types.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Bits/BitFlag.h"
#include "Core/Runtime/Bits/PmrBitMask.h"

#include <gtest/gtest.h>

namespace Palomir
{

TEST(BitFlags, BitNumbersWrapAtTheWidth)
{
    // 33 wraps to bit 1, giving 2. Bit 31 is the sign bit, so the flag turns negative and must
    // still count as true.
    BitFlag narrow;
    narrow.SetBit(33, true);
    EXPECT_EQ(narrow.flag, 2);
    narrow.SetBit(31, true);
    narrow.SetBit(1, false);
    EXPECT_LT(narrow.flag, 0);
    EXPECT_TRUE(narrow.isTrue());

    BitFlag64 wide;
    wide.SetBit(65, true);
    wide.SetBit(33, true);
    EXPECT_EQ(wide.flag, 0x200000002);
}

TEST(BitFlags, ClearFlagKeepsTheGivenBitsAndGetFlagNeedsThemAll)
{
    BitFlag bits;
    bits.InitFlag(0b1011);
    EXPECT_TRUE(bits.GetFlag(0));
    EXPECT_TRUE(bits.GetFlag(0b1001));
    EXPECT_FALSE(bits.GetFlag(0b1100));
    bits.ClearFlag(0b0011);
    EXPECT_EQ(bits.flag, 0b0011);
}

TEST(BitMasks, ASetBitMakesTheMatchFail)
{
    // 36 wraps to bit 4 and 8 stays, so the mask is 0x10 + 0x100 = 0x110.
    const auto masks = New<PmrBitMask>();
    (*masks)[3] = PmrBitMask::ToMask(std::array{36, 8});
    EXPECT_EQ((*masks)[3], 0x110);
    EXPECT_FALSE(masks->MatchBit(3, 4));
    EXPECT_TRUE(masks->MatchBit(3, 5));
    EXPECT_FALSE(masks->MatchMask(3, 0x101));
    EXPECT_TRUE(masks->MatchMask(31, -1));
    EXPECT_THROW(masks->MatchBit(32, 0), RangeError);
}

} // namespace Palomir
