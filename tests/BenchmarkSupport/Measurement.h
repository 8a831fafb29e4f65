#pragma once

#include "BenchmarkSupport/Compare.h"

#include <map>
#include <optional>
#include <string>

namespace BenchmarkSupport
{

/// What one operation of a row costs.
struct Measurement
{
    double subjectSeconds = 0;
    std::optional<double> referenceSeconds;
    std::optional<double> allocations; ///< Of the subject.
    /// Figures that the subject reports of itself through `state.counters`, such as the memory of what it measures.
    std::map<std::string, double> notes;

    /// The subject's time over the reference's.
    std::optional<double> ratio() const;

    bool IsFastEnough(const Limits& limits) const;
    bool IsSmallEnough(const Limits& limits) const;
    bool Meets(const Limits& limits) const;
};

/// Times subject and reference in alternating short runs and keeps the best of each, since noise only ever adds time.
/// Raises if either reports an error.
Measurement MeasureRow(const Row& row);

/// Runs one operation of each. That shows that the row works, and says little about its speed.
Measurement TryRow(const Row& row);

} // namespace BenchmarkSupport
