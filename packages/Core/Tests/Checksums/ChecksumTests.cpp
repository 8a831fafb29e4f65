/*
 * Checks three checksums against known values for the text 123456789, and the ids that are made
 * from such checks of names.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Type.h"
#include "Core/Runtime/Checksums/CrcUtils.h"
#include "Core/Runtime/Checksums/PmrUtils.h"
#include "Core/Runtime/Commands/PmrRunningState.h"

#include <gtest/gtest.h>

namespace Palomir
{

TEST(Checksums, Crc32MayBeFedInAnyPieces)
{
    Crc32 check;
    check.Update(AsBytes("1234"));
    check.Update(ByteSpan());
    // Only the low byte counts, so the 0x100 falls away.
    check.Update(0x100 + '5');
    // Offset and count: four bytes from the third on, 6789.
    check.Update(AsBytes("..6789.."), 2, 4);
    EXPECT_EQ(check.Value(), 0xCBF43926);

    EXPECT_THROW(check.Update(AsBytes("12"), 0, -1), RangeError);
    EXPECT_THROW(check.Update(AsBytes("12"), 1, 2), RangeError);
    EXPECT_THROW(check.Update(AsBytes("12"), -1, 1), RangeError);
}

TEST(Checksums, ShortChecksGiveTheirPublishedValues)
{
    EXPECT_EQ(Crc16Utils::GetCrc16(AsBytes("123456789")), 0x374B);
    // Here the numbers are a start and an end, not a count.
    EXPECT_EQ(Crc16Utils::GetCrc16(AsBytes("..123456789.."), 2, 11), 0x374B);
    // An empty range gives the starting value, even past the end of the data.
    EXPECT_EQ(Crc16Utils::GetCrc16(AsBytes("12"), 5, 5), 0xFFFF);
    EXPECT_THROW(Crc16Utils::GetCrc16(AsBytes("12"), 3), RangeError);
    EXPECT_EQ(Crc24Utils::Calculate(AsBytes("123456789")), 0xCDE703);
}

TEST(Checksums, IdsAreTheChecksOfNames)
{
    EXPECT_EQ(PmrUtils::StringToID("abc"), 891568578);
    // Ids are signed: 0xCBF43926 has its top bit set.
    EXPECT_LT(PmrUtils::StringToID("123456789"), 0);
    EXPECT_EQ(PmrUtils::StringToID("abc"), 891568578);
    EXPECT_EQ(PmrUtils::StringToShortID("abc"), 10482521);
    EXPECT_EQ(PmrUtils::TypeToID(TypeOf<PmrRunningState>()), PmrUtils::StringToID("Palomir.PmrRunningState"));
}

} // namespace Palomir
