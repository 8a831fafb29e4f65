/*
 * Turns a measured row of a benchmark into one line of a fixed-width text table. `RunRow` picks
 * the way of measuring, has `RowLine` lay out the figures and prints the line. Titles and rows go
 * through the same format, which keeps their columns aligned, and an absent figure shows as a
 * dash.
 */
#include "BenchmarkSupport/Table.h"

#include "BenchmarkSupport/Measurement.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace BenchmarkSupport
{
namespace
{

constexpr std::string_view LineFormat = "{:<56} {:>10} {:>10} {:>8} {:>18} {:>10}  {}\n";

std::string TimeText(std::optional<double> seconds)
{
    if (!seconds)
    {
        return "-";
    }
    // Starts in nanoseconds and divides by 1000 for each larger unit: 20.8e-6 s is 20800 ns, then
    // 20.8 us. An amount that is still too large in ms leaves the loop as seconds.
    double amount = *seconds * 1e9;
    for (const char* unit : {"ns", "us", "ms"})
    {
        if (amount < 1000)
        {
            return fmt::format("{:.1f} {}", amount, unit);
        }
        amount /= 1000;
    }
    return fmt::format("{:.2f} s", amount);
}

std::string NumberText(std::optional<double> number)
{
    if (!number)
    {
        return "-";
    }
    // From 100 on, three significant digits would turn 1234 into 1.23e+03, so whole numbers take
    // over.
    return *number < 100 ? fmt::format("{:.3g}", *number) : fmt::format("{:.0f}", *number);
}

std::string LimitsText(const Limits& limits)
{
    std::vector<std::string> texts;
    if (limits.maxRatio)
    {
        texts.push_back(fmt::format("<= {:g}", *limits.maxRatio));
    }
    if (limits.minSpeedup)
    {
        // A speedup is shown as a bound on the ratio column: at least 4 times as fast reads "<=
        // 1/4".
        texts.push_back(fmt::format("<= 1/{:g}", *limits.minSpeedup));
    }
    if (!limits.allocates)
    {
        texts.emplace_back("no alloc");
    }
    if (limits.maxBytesPerItem)
    {
        texts.push_back(fmt::format("<= {:g} B/item", *limits.maxBytesPerItem));
    }
    return texts.empty() ? "-" : fmt::to_string(fmt::join(texts, ", "));
}

} // namespace

void PrintTitles()
{
    fmt::print(LineFormat, "benchmark", "Palomir", "reference", "ratio", "limit", "allocs/op", "result");
}

std::string RowLine(const Row& row, std::string_view library, const Measurement& measured, bool isSmokeRun)
{
    std::string result =
        isSmokeRun ? "ran (a smoke run checks only that the row runs)" : (measured.Meets(row.limits) ? "ok" : "MISSED");
    for (const auto& [name, value] : measured.notes)
    {
        result += fmt::format(", {} {}", NumberText(value), name);
    }
    return fmt::format(LineFormat, fmt::format("{}/{}", library, row.name), TimeText(measured.subjectSeconds),
                       TimeText(measured.referenceSeconds), isSmokeRun ? "-" : NumberText(measured.ratio()),
                       LimitsText(row.limits), NumberText(measured.allocations), result);
}

bool RunRow(const Row& row, std::string_view library, bool isSmokeRun)
{
    const Measurement measured = isSmokeRun ? TryRow(row) : MeasureRow(row);
    fmt::print("{}", RowLine(row, library, measured, isSmokeRun));
    return isSmokeRun || measured.Meets(row.limits);
}

} // namespace BenchmarkSupport
