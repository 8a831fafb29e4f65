/*
 * Times PmrLanguage::ReadCSV on a generated table of ten thousand lines beside a bare split of the
 * same text into a flat hash map. The text is made once and shared by both sides, outside their
 * timed loops.
 */
#include "BenchmarkSupport/Compare.h"
#include "TextSystem/Runtime/Language/PmrLanguage.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <fmt/format.h>

namespace Palomir
{
namespace
{

constexpr int k_LineCount = 10'000;

const std::string& TableText()
{
    static const std::string text = [] {
        std::string lines;
        for (int line = 0; line < k_LineCount; ++line)
        {
            fmt::format_to(std::back_inserter(lines), "UI.Text.{:05},The text of line {}, with a comma\n", line, line);
        }
        return lines;
    }();
    return text;
}

void ReadTable(benchmark::State& state)
{
    const ByteSpan bytes = AsBytes(TableText());
    for (auto _ : state)
    {
        PmrLanguage::ReadCSV(bytes);
    }
    // The table that was read lives in static state, so it is dropped once the timing is over.
    PmrLanguage::ResetStaticVariables();
}

/// The least a reader can do: split each line at its first comma into a hash map.
void SplitIntoFlatMap(benchmark::State& state)
{
    const std::string_view text = TableText();
    for (auto _ : state)
    {
        boost::unordered_flat_map<std::string, std::string> table;
        std::size_t start = 0;
        while (start < text.size())
        {
            std::size_t end = text.find('\n', start);
            // A last line without a newline ends at the end of the text.
            end = end == std::string_view::npos ? text.size() : end;
            const std::string_view line = text.substr(start, end - start);
            const std::size_t comma = line.find(',');
            if (comma != std::string_view::npos)
            {
                // Later commas stay in the text.
                table.emplace(line.substr(0, comma), line.substr(comma + 1));
            }
            start = end + 1;
        }
        benchmark::DoNotOptimize(table);
    }
}

PMR_COMPARE("Language/ReadTenThousandLines", ReadTable, SplitIntoFlatMap, {.maxRatio = 2});

} // namespace
} // namespace Palomir
