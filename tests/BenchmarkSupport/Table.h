#pragma once

#include <string>
#include <string_view>

namespace BenchmarkSupport
{

struct Row;
struct Measurement;

/// Prints the column titles.
void PrintTitles();

/// A row's line of the table. A smoke run's times are of a single operation, so its line gives no ratio and says
/// that it checked only that the row runs.
std::string RowLine(const Row& row, std::string_view library, const Measurement& measured, bool isSmokeRun);

/// Measures a row and prints its line. Returns whether it met its limits; a smoke run only has to finish.
bool RunRow(const Row& row, std::string_view library, bool isSmokeRun);

} // namespace BenchmarkSupport
