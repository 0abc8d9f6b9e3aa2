/*
 * Records the size of the largest block asked for while a LargestAllocation lives. Sanitizer
 * builds report blocks through hooks registered during static initialisation, others through
 * allocationAsked, and both end in note. The state is two atomics for the whole process, so any
 * thread may report.
 */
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

    // A failed exchange reloads seen. If size is 300 and another thread stores 500 first, the loop
    // ends and 500 stays.
    for (auto seen = largest.load (std::memory_order_relaxed);
         size > seen && ! largest.compare_exchange_weak (seen, size, std::memory_order_relaxed);)
    {
    }
}
} // namespace

LargestAllocation::LargestAllocation()
{
    // Cleared before watching starts, or a block noted in between would be lost.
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

#include "support/linux/ReplacedAllocator.h"

bool tavrel::test::allocationAsked (size_t size) noexcept
{
    note (size);
    return true;
}

#endif
