/*
 * Feeds one hand-made measurement to `RowLine` twice, as a full run and as a smoke run, and
 * compares the text, so nothing is timed.
 */
#include "BenchmarkSupport/Measurement.h"
#include "BenchmarkSupport/Table.h"

#include <gmock/gmock.h>

namespace BenchmarkSupport
{
namespace
{

using testing::HasSubstr;
using testing::Not;

TEST(Table, ShowsARatioOverItsLimitAsMissedButASmokeRunAsOnlyHavingRun)
{
    const Row row{.name = "Actors/Frame", .limits = {.maxRatio = 3, .maxBytesPerItem = 48}};
    const Measurement measured{
        .subjectSeconds = 20.8e-6, .referenceSeconds = 2e-6, .allocations = 0, .notes = {{k_BytesPerItem, 40}}};

    const std::string line = RowLine(row, "ActorSystem", measured, false);
    EXPECT_THAT(line, HasSubstr("ActorSystem/Actors/Frame"));
    // 20.8 us over 2 us gives 10.4, above the limit of 3. The 40 bytes stay within 48, so the
    // ratio alone causes the miss.
    EXPECT_THAT(line, HasSubstr(" 10.4 "));
    EXPECT_THAT(line, HasSubstr("<= 3, <= 48 B/item"));
    EXPECT_THAT(line, HasSubstr("MISSED, 40 bytes an item"));

    const std::string smoke = RowLine(row, "ActorSystem", measured, true);
    EXPECT_THAT(smoke, Not(HasSubstr("10.4 ")));
    EXPECT_THAT(smoke, Not(HasSubstr("MISSED")));
    EXPECT_THAT(smoke, HasSubstr("ran (a smoke run checks only that the row runs), 40 bytes an item"));
}

} // namespace
} // namespace BenchmarkSupport
