#include "faults/Allocations.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace tavrel::test
{
namespace
{
std::atomic<bool> watching { false };
std::atomic<size_t> largest { 0 };

void note (size_t size)
{
    if (! watching.load (std::memory_order_relaxed))
        return;

    for (auto seen = largest.load (std::memory_order_relaxed);
         size > seen && ! largest.compare_exchange_weak (seen, size, std::memory_order_relaxed);)
    {
    }
}
} // namespace

LargestAllocation::LargestAllocation()
{
    largest = 0;
    watching = true;
}

LargestAllocation::~LargestAllocation()
{
    watching = false;
}

size_t LargestAllocation::bytes() const
{
    return largest;
}
} // namespace tavrel::test

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers own the allocator, and tell their hooks of each block. GCC installs no header that declares this.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

namespace
{
void noteAllocation (const volatile void*, size_t size)
{
    tavrel::test::note (size);
}

void noteFree (const volatile void*) {}

[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (noteAllocation, noteFree);
} // namespace

#else

// Visible, so that the calls of the C++ library's operator new come here too.
#define REPLACEMENT extern "C" __attribute__ ((visibility ("default")))

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
}

REPLACEMENT void* malloc (size_t size) noexcept
{
    tavrel::test::note (size);
    return __libc_malloc (size);
}

REPLACEMENT void* calloc (size_t items, size_t size) noexcept
{
    size_t total = SIZE_MAX;
    tavrel::test::note (__builtin_mul_overflow (items, size, &total) ? SIZE_MAX : total);
    return __libc_calloc (items, size);
}

REPLACEMENT void* realloc (void* block, size_t size) noexcept
{
    tavrel::test::note (size);
    return __libc_realloc (block, size);
}

REPLACEMENT void* aligned_alloc (size_t alignment, size_t size) noexcept
{
    tavrel::test::note (size);
    return __libc_memalign (alignment, size);
}

REPLACEMENT int posix_memalign (void** block, size_t alignment, size_t size) noexcept
{
    tavrel::test::note (size);
    *block = __libc_memalign (alignment, size);
    return *block != nullptr ? 0 : ENOMEM;
}

#endif
