/*
 * Checks how allocations are counted, how errors surface and how a measurement is judged. The
 * first tests run real benchmark functions through `MeasureRow` and `TryRow`; the last fills in
 * figures by hand, so that its verdicts don't depend on timing.
 */
#include "BenchmarkSupport/Measurement.h"

#include <gtest/gtest.h>

#include <vector>

namespace BenchmarkSupport
{
namespace
{

Function Appending(bool freesBetweenOperations)
{
    return [=](benchmark::State& state) {
        // Allocates outside the loop, so a count that included set-up would not come out at
        // exactly 0 or 1.
        const std::vector<int> setUp(100);
        std::vector<int> numbers;
        for (auto _ : state)
        {
            numbers.assign(10, setUp.front());
            benchmark::DoNotOptimize(numbers.data());
            if (freesBetweenOperations)
            {
                // Gives the buffer back, which makes the next `assign` allocate again; otherwise
                // the capacity from the first pass is reused.
                numbers = std::vector<int>();
            }
        }
    };
}

TEST(Measurement, CountsTheAllocationsOfTheLoopButNotOfSetUpOrWarmUp)
{
    EXPECT_EQ(MeasureRow({.subject = Appending(false)}).allocations, 0.0);
    EXPECT_EQ(MeasureRow({.subject = Appending(true)}).allocations, 1.0);
}

TEST(Measurement, ErrorOfAFunctionFailsEvenASmokeRun)
{
    const Function failing = [](benchmark::State& state) { state.SkipWithError("wrong result"); };
    EXPECT_ANY_THROW(TryRow({.subject = Appending(false), .reference = failing}));
}

TEST(Measurement, IsJudgedAgainstEachLimit)
{
    const Measurement fourTimesAsFast{.subjectSeconds = 1, .referenceSeconds = 4, .allocations = 0.5};
    EXPECT_TRUE(fourTimesAsFast.Meets({}));
    // The ratio is 1 / 4 = 0.25, exactly on both limits, so a limit itself still passes.
    EXPECT_TRUE(fourTimesAsFast.Meets({.maxRatio = 0.25, .minSpeedup = 4}));
    EXPECT_FALSE(fourTimesAsFast.Meets({.maxRatio = 0.2}));
    EXPECT_FALSE(fourTimesAsFast.Meets({.minSpeedup = 5}));
    EXPECT_FALSE(fourTimesAsFast.Meets({.allocates = false}));

    const Measurement withoutReference{.subjectSeconds = 1, .allocations = 0};
    EXPECT_TRUE(withoutReference.Meets({.allocates = false}));
    // A limit on a figure that was not measured counts as missed.
    EXPECT_FALSE(withoutReference.Meets({.maxRatio = 3}));

    const Measurement index{.subjectSeconds = 1, .allocations = 0, .notes = {{k_BytesPerItem, 40}}};
    EXPECT_TRUE(index.Meets({.maxBytesPerItem = 40}));
    EXPECT_FALSE(index.Meets({.maxBytesPerItem = 39}));
    EXPECT_FALSE(withoutReference.Meets({.maxBytesPerItem = 1000})) << "reports no size";
}

} // namespace
} // namespace BenchmarkSupport
