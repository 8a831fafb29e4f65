#include "TestSupport/AllocationCounter.h"

namespace
{

constinit thread_local size_t threadAllocations = 0;

} // namespace

#if __has_feature(address_sanitizer)

// The sanitizer owns the heap, and calls this after each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void* memory, size_t size)
{
    ++threadAllocations;
}

#else

// These stand in front of the C library's allocator for the whole process; `new` ends up in them too.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* memory, size_t size);
extern "C" void* __libc_memalign(size_t alignment, size_t size);

extern "C" void* malloc(size_t size) noexcept
{
    ++threadAllocations;
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) noexcept
{
    ++threadAllocations;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* memory, size_t size) noexcept
{
    ++threadAllocations;
    return __libc_realloc(memory, size);
}

extern "C" void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    ++threadAllocations;
    return __libc_memalign(alignment, size);
}

#endif

namespace TestSupport
{

AllocationCounter::AllocationCounter() : m_Start(threadAllocations)
{
}

size_t AllocationCounter::count() const
{
    return threadAllocations - m_Start;
}

} // namespace TestSupport
