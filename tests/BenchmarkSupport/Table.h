#pragma once

#include <string_view>

namespace BenchmarkSupport
{

struct Row;

/// Prints the column titles.
void PrintTitles();

/// Measures a row and prints its line. Returns whether it met its limits; a smoke run only has to finish.
bool RunRow(const Row& row, std::string_view library, bool isSmokeRun);

} // namespace BenchmarkSupport
