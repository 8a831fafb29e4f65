#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Adds a row to the table of `./run bench`: a name, a subject, a reference and, optionally, limits.
///
///     PMR_COMPARE("Timers/IdleFrame", IdleTimers, PlainLoop, {.maxRatio = 3, .allocates = false});
#define PMR_COMPARE(...) PMR_BENCHMARK_ROW(Compare, __COUNTER__, __VA_ARGS__)

/// Adds a row that has no reference: a name, a subject and, optionally, limits.
#define PMR_MEASURE(...) PMR_BENCHMARK_ROW(Measure, __COUNTER__, __VA_ARGS__)

#define PMR_BENCHMARK_ROW(add, id, ...) PMR_BENCHMARK_ROW_EXPANDED(add, id, __VA_ARGS__)
#define PMR_BENCHMARK_ROW_EXPANDED(add, id, ...) \
    static const bool benchmarkRow##id = ::BenchmarkSupport::add(__VA_ARGS__)

namespace BenchmarkSupport
{

/// A Google Benchmark function. It is called several times in one process, so it undoes its own set-up. One turn of its
/// `for (auto _ : state)` loop is one operation, timed by the wall clock. What the subject puts in `state.counters` is
/// printed after the row's result, as "ok, 864 bytes per tree".
using Function = std::function<void(benchmark::State&)>;

/// The name of the counter in which an index reports the bytes it takes for each item it holds.
inline constexpr const char* k_BytesPerItem = "bytes an item";

struct Limits
{
    std::optional<double> maxRatio;   ///< The subject takes at most this many times as long as the reference.
    std::optional<double> minSpeedup; ///< The subject is at least this many times as fast as the reference.
    bool allocates = true;            ///< False forbids allocation in the warmed-up loop, even with timing paused.
    /// The subject reports at most this much in its counter `k_BytesPerItem`; a subject that reports none misses it.
    std::optional<double> maxBytesPerItem;
};

struct Row
{
    std::string name;
    Function subject;
    Function reference; ///< May be empty.
    Limits limits;
};

/// The rows of this executable.
std::vector<Row>& Rows();

/// What the macros call. They return a value only so that they can initialise a static.
bool Compare(std::string name, Function subject, Function reference, Limits limits = {});
bool Measure(std::string name, Function subject, Limits limits = {});

} // namespace BenchmarkSupport
