#pragma once

#include <cstddef>

namespace TestSupport
{

/// Counts the heap allocations, by `new` or by `malloc`, that the calling thread makes in any library.
///
///     const AllocationCounter allocations;
///     onToggled(true);
///     EXPECT_EQ(allocations.count(), 0u);
class AllocationCounter
{
public:
    AllocationCounter();

    /// Allocations since this counter was made.
    size_t count() const;

private:
    size_t m_Start;
};

} // namespace TestSupport
