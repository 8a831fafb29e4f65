/*
 * Counts heap activity per thread by intercepting the allocator. Under a sanitizer its hooks
 * update the counters; otherwise replacements for the C allocation functions do so and forward to
 * the `__libc_` versions. An `AllocationCounter` only remembers the totals at its creation and
 * subtracts them later, so several can overlap without disturbing each other.
 */
#include "TestSupport/AllocationCounter.h"

#include <malloc.h>

namespace
{

// `constinit` rules out initialisation at run time, which matters because allocations can happen
// before any constructor has run. Being thread-local, the counters need no locks, and a block
// freed on another thread lowers that thread's held figures.
constinit thread_local size_t threadAllocations = 0;
constinit thread_local size_t threadBytes = 0;
constinit thread_local std::ptrdiff_t threadHeldCount = 0;
constinit thread_local std::ptrdiff_t threadHeldBytes = 0;

} // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

#include <sanitizer/allocator_interface.h>

// The sanitizer owns the heap, and calls these after each allocation and before each free. Replacing malloc under it
// would take the heap away from the sanitizer, which then fails at start.
extern "C" void __sanitizer_malloc_hook(const volatile void* memory, size_t size)
{
    ++threadAllocations;
    ++threadHeldCount;
    threadBytes += size;
    threadHeldBytes += static_cast<std::ptrdiff_t>(size);
}

extern "C" void __sanitizer_free_hook(const volatile void* memory)
{
    const auto* block = const_cast<const void*>(memory);
    // Null and blocks that the sanitizer's allocator does not own are skipped, as they were never
    // counted and have no size to ask for.
    if (block != nullptr && __sanitizer_get_ownership(block) != 0)
    {
        --threadHeldCount;
        threadHeldBytes -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(block));
    }
}

#else

// These stand in front of the C library's allocator for the whole process; `new` and `delete` end up in them too.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* memory, size_t size);
extern "C" void* __libc_memalign(size_t alignment, size_t size);
extern "C" void __libc_free(void* memory);

namespace
{

void* Hold(void* memory)
{
    if (memory != nullptr)
    {
        ++threadHeldCount;
        // The usable size, not the requested one, because `LetGo` can learn nothing else from a
        // pointer. If a request for 20 bytes yields 24, both sides use 24 and the held bytes
        // return to zero.
        threadBytes += malloc_usable_size(memory);
        threadHeldBytes += static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
    }
    return memory;
}

void LetGo(void* memory)
{
    if (memory != nullptr)
    {
        --threadHeldCount;
        threadHeldBytes -= static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
    }
}

} // namespace

extern "C" void* malloc(size_t size) noexcept
{
    ++threadAllocations;
    return Hold(__libc_malloc(size));
}

extern "C" void* calloc(size_t count, size_t size) noexcept
{
    ++threadAllocations;
    return Hold(__libc_calloc(count, size));
}

extern "C" void* realloc(void* memory, size_t size) noexcept
{
    ++threadAllocations;
    // The old block's size must be read before the call, which may free it. A successful resize
    // counts as one allocation and leaves the held count unchanged: one less, one more.
    LetGo(memory);
    return Hold(__libc_realloc(memory, size));
}

extern "C" void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    ++threadAllocations;
    return Hold(__libc_memalign(alignment, size));
}

extern "C" void free(void* memory) noexcept
{
    // Must come first, since the size of a freed block can no longer be asked for.
    LetGo(memory);
    __libc_free(memory);
}

#endif

namespace TestSupport
{

AllocationCounter::AllocationCounter()
    : m_Start(threadAllocations),
      m_StartBytes(threadBytes),
      m_StartHeldCount(threadHeldCount),
      m_StartHeldBytes(threadHeldBytes)
{
}

size_t AllocationCounter::count() const
{
    return threadAllocations - m_Start;
}

size_t AllocationCounter::bytes() const
{
    return threadBytes - m_StartBytes;
}

std::ptrdiff_t AllocationCounter::heldCount() const
{
    return threadHeldCount - m_StartHeldCount;
}

std::ptrdiff_t AllocationCounter::heldBytes() const
{
    return threadHeldBytes - m_StartHeldBytes;
}

} // namespace TestSupport
