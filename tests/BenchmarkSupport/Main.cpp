// The entry of every benchmark executable. `./run bench` starts it once for each row, which gives each fresh statics.

#include "BenchmarkSupport/Compare.h"
#include "BenchmarkSupport/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace BenchmarkSupport
{
namespace
{

// Finds a row by its exact name. A name that is missing or used twice is refused, since a result
// could not be tied to one row. The reference points into the vector, so it holds only while no
// row is added.
const Row& FindRow(const std::string& name)
{
    if (std::ranges::count(Rows(), name, &Row::name) != 1)
    {
        throw std::invalid_argument("There must be exactly one row named " + name);
    }
    return *std::ranges::find(Rows(), name, &Row::name);
}

bool RunCommand(const std::string& library, const std::vector<std::string>& words)
{
    if (words.size() == 2 && (words[0] == "measure" || words[0] == "smoke"))
    {
        // The result is the row's verdict, which main turns into the exit code. Bad arguments
        // throw instead; they also end in failure, but with a message.
        return RunRow(FindRow(words[1]), library, words[0] == "smoke");
    }
    if (words.size() == 1 && words[0] == "titles")
    {
        PrintTitles();
        return true;
    }
    if (words.size() == 1 && words[0] == "list")
    {
        for (const Row& row : Rows())
        {
            fmt::print("{}\n", row.name);
        }
        return true;
    }
    throw std::invalid_argument("Expected one of: list, titles, measure <row>, smoke <row>");
}

} // namespace
} // namespace BenchmarkSupport

int main(int argc, char** argv)
{
    try
    {
        // The library is named after the executable, without folder and extension: "bin/Timers"
        // gives "Timers".
        const std::string library = std::filesystem::path(argv[0]).stem();
        // The range leaves out argv[0], so words[0] is the command.
        return BenchmarkSupport::RunCommand(library, {argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
