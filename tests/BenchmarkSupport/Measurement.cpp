/*
 * Measures a row's time, allocations and counters through Google Benchmark. TakeSample is the base
 * of it all: it registers one benchmark, runs it and reads back the result. MeasureRow uses it to
 * fix a run length, count allocations and then time subject and reference in rounds, keeping the
 * best time of each; TryRow takes one operation of each instead. The limits are judged on the
 * finished Measurement, and the speed limits also decide how long the rounds go on.
 */
#include "BenchmarkSupport/Measurement.h"

#include "TestSupport/AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace BenchmarkSupport
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr double SecondsPerRun = 0.005; ///< Short enough that some runs escape being pre-empted.
constexpr int MinRounds = 3;
constexpr int UsualRounds = 15;
constexpr auto UsualBudget = std::chrono::seconds(2);
constexpr auto BudgetWhenMissing = std::chrono::seconds(6);
constexpr int AllocationAttempts = 3;

struct Sample
{
    int64_t operations = 0;
    double secondsEach = 0;
    int64_t allocations = 0; ///< Of the whole call, set-up included.
    std::map<std::string, double> counters;
};

// Prints nothing and keeps the last run reported, for TakeSample to read.
class LastRunReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& context) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { last = runs.back(); }

    Run last;
};

/// Runs the given number of operations, or as many as fill SecondsPerRun.
Sample TakeSample(const Function& function, std::optional<int64_t> operations = std::nullopt)
{
    int64_t allocations = 0;
    // The library's list of benchmarks is global. Without this, earlier registrations would run
    // again, with lambdas that refer to locals long gone.
    benchmark::ClearRegisteredBenchmarks();
    auto* registered = benchmark::RegisterBenchmark("Row", [&](benchmark::State& state) {
        const TestSupport::AllocationCounter counter;
        function(state);
        // The library may call the lambda several times while it looks for a run length; each call
        // overwrites the count, so the last one stays.
        allocations = static_cast<int64_t>(counter.count());
    });
    (operations ? registered->Iterations(*operations) : registered->MinTime(SecondsPerRun))->UseRealTime();

    LastRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, "Row");
    const auto& run = reporter.last;
    if (run.error_occurred)
    {
        throw std::runtime_error(run.error_message);
    }
    std::map<std::string, double> counters;
    for (const auto& [name, counter] : run.counters)
    {
        counters[name] = counter.value;
    }
    return {run.iterations, run.real_accumulated_time / static_cast<double>(run.iterations), allocations,
            std::move(counters)};
}

/// Set-up and warm-up cost the same in a run of twice the length, so the difference belongs to the operations. An
/// allocating loop shows in every attempt; a table that happens to grow during set-up does not.
double CountAllocations(const Function& function, int64_t operations)
{
    int64_t fewest = INT64_MAX;
    for (int attempt = 0; attempt < AllocationAttempts && fewest > 0; ++attempt)
    {
        const int64_t single = TakeSample(function, operations).allocations;
        const int64_t twice = TakeSample(function, 2 * operations).allocations;
        // The upper bound is the fewest so far, so this keeps the minimum, and a negative
        // difference counts as 0. With 1000 operations, counts of 1010 and 2010 give 1000, or one
        // per operation; 12 and 12 give 0, which ends the loop.
        fewest = std::clamp<int64_t>(twice - single, 0, fewest);
    }
    return static_cast<double>(fewest) / static_cast<double>(operations);
}

/// Runs a function again and again at one length, and remembers its best time.
class BestTime
{
public:
    // The first sample runs by time and so settles the number of operations, which RunAgain
    // repeats to keep the times comparable.
    explicit BestTime(const Function& function) : m_Function(function), m_Best(TakeSample(function)) {}

    int64_t operations() const { return m_Best.operations; }
    const std::map<std::string, double>& counters() const { return m_Best.counters; }

    double RunAgain()
    {
        m_Best.secondsEach = std::min(m_Best.secondsEach, TakeSample(m_Function, operations()).secondsEach);
        return m_Best.secondsEach;
    }

private:
    // Only a reference, so the function must outlive this object; in MeasureRow it belongs to the
    // row.
    const Function& m_Function;
    Sample m_Best;
};

// Three rounds are always run. Up to 15 follow while less than 2 s are spent, and after that only
// a row that misses its speed limits goes on, until 6 s. The clock is read between rounds, so a
// slow round can overrun the budget.
bool NeedsAnotherRound(int roundsDone, Clock::duration spent, bool isFastEnough)
{
    return roundsDone < MinRounds || (roundsDone < UsualRounds && spent < UsualBudget) ||
           (!isFastEnough && spent < BudgetWhenMissing);
}

} // namespace

std::optional<double> Measurement::ratio() const
{
    return referenceSeconds ? std::optional(subjectSeconds / *referenceSeconds) : std::nullopt;
}

bool Measurement::IsFastEnough(const Limits& limits) const
{
    const std::optional<double> measured = ratio();
    if (!measured)
    {
        // Without a reference there is no ratio, so a row that sets a speed limit misses it.
        return !limits.maxRatio && !limits.minSpeedup;
    }
    // The speed-up is tested without a division: at a ratio of 0.25, a minSpeedup of 4 gives 1 and
    // passes, while a ratio of 0.3 gives 1.2 and misses.
    return (!limits.maxRatio || *measured <= *limits.maxRatio) &&
           (!limits.minSpeedup || *measured * *limits.minSpeedup <= 1);
}

bool Measurement::IsSmallEnough(const Limits& limits) const
{
    if (!limits.maxBytesPerItem)
    {
        return true;
    }
    const auto reported = notes.find(k_BytesPerItem);
    return reported != notes.end() && reported->second <= *limits.maxBytesPerItem;
}

bool Measurement::Meets(const Limits& limits) const
{
    return IsFastEnough(limits) && IsSmallEnough(limits) && (limits.allocates || allocations == 0.0);
}

Measurement MeasureRow(const Row& row)
{
    BestTime subject(row.subject);
    std::optional<BestTime> reference;
    if (row.reference)
    {
        reference.emplace(row.reference);
    }

    Measurement result{.allocations = CountAllocations(row.subject, subject.operations()), .notes = subject.counters()};
    // The clock starts after the allocation count, which therefore uses up none of the budget.
    const Clock::time_point start = Clock::now();
    for (int round = 0; NeedsAnotherRound(round, Clock::now() - start, result.IsFastEnough(row.limits)); ++round)
    {
        // Subject and reference take turns, so that a slow spell of the machine tends to touch
        // both. RunAgain returns the best time so far, not that of this round.
        result.subjectSeconds = subject.RunAgain();
        if (reference)
        {
            result.referenceSeconds = reference->RunAgain();
        }
    }
    return result;
}

// Runs each function for a single operation, which shows that it works but gives only a rough
// time. Allocations are not counted.
Measurement TryRow(const Row& row)
{
    Sample sample = TakeSample(row.subject, 1);
    Measurement result{.subjectSeconds = sample.secondsEach, .notes = std::move(sample.counters)};
    if (row.reference)
    {
        result.referenceSeconds = TakeSample(row.reference, 1).secondsEach;
    }
    return result;
}

} // namespace BenchmarkSupport
