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
    /// The bytes that those allocations asked for, freed or not (outside the sanitizers, the usable sizes).
    size_t bytes() const;

    /// What the thread still holds of what it has allocated since: allocations less frees, and their bytes less the
    /// bytes freed. A free of an older allocation counts too, so these can be negative. Outside the sanitizers the
    /// bytes are the allocator's usable sizes, which may exceed the sizes asked for.
    std::ptrdiff_t heldCount() const;
    std::ptrdiff_t heldBytes() const;

private:
    size_t m_Start;
    size_t m_StartBytes;
    std::ptrdiff_t m_StartHeldCount;
    std::ptrdiff_t m_StartHeldBytes;
};

} // namespace TestSupport
