/*
 * Keeps the table of benchmark rows, which the macros fill during static initialisation.
 */
#include "BenchmarkSupport/Compare.h"

#include <utility>

namespace BenchmarkSupport
{

std::vector<Row>& Rows()
{
    // Created on first use, so that static initialisers in other files can add rows in whatever
    // order they run, and never deleted.
    static auto* rows = new std::vector<Row>();
    return *rows;
}

bool Compare(std::string name, Function subject, Function reference, Limits limits)
{
    Rows().push_back({std::move(name), std::move(subject), std::move(reference), limits});
    return true;
}

bool Measure(std::string name, Function subject, Limits limits)
{
    // The null reference makes an empty function, which marks a row without a ratio.
    return Compare(std::move(name), std::move(subject), nullptr, limits);
}

} // namespace BenchmarkSupport
