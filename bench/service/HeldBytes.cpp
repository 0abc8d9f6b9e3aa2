/*
 * Replaces the C library's allocation functions with ones that leave the work to the library's own
 * and keep two atomic totals, the bytes held now and the most held at once. Blocks are counted by
 * their usable size, not by the size asked for, because that can be read again from the pointer
 * alone when a block is freed.
 */
#include "service/HeldBytes.h"
#include "support/linux/LibcAllocator.h"

#include <atomic>
#include <malloc.h>

namespace
{
std::atomic<size_t> held { 0 };
std::atomic<size_t> mostHeld { 0 };

void gained (void* block)
{
    if (block == nullptr)
        return;

    const auto now = held += malloc_usable_size (block);

    // A failed exchange reloads `most`, so the loop ends once this peak is stored or another
    // thread has stored one at least as high.
    for (auto most = mostHeld.load(); now > most && ! mostHeld.compare_exchange_weak (most, now);)
        continue;
}

void lost (void* block)
{
    if (block != nullptr)
        held -= malloc_usable_size (block);
}
} // namespace

namespace tavrel::bench
{
size_t heldBytes()
{
    return held;
}

size_t mostHeldBytes()
{
    return mostHeld;
}

void resetMostHeld()
{
    // Starts from what is held now, not from zero, so the peak is never below the present total.
    mostHeld = held.load();
}
} // namespace tavrel::bench

REPLACEMENT void* malloc (size_t size) noexcept
{
    auto* block = __libc_malloc (size);
    gained (block);
    return block;
}

REPLACEMENT void* calloc (size_t items, size_t size) noexcept
{
    auto* block = __libc_calloc (items, size);
    gained (block);
    return block;
}

REPLACEMENT void* realloc (void* block, size_t size) noexcept
{
    // Read before the call, because the old block may be gone after it.
    const auto before = block != nullptr ? malloc_usable_size (block) : 0;
    auto* moved = __libc_realloc (block, size);

    // A failed realloc leaves the block as it was; one to no size frees it.
    if (moved != nullptr || size == 0)
    {
        held -= before;
        gained (moved);
    }

    return moved;
}

REPLACEMENT void* aligned_alloc (size_t alignment, size_t size) noexcept
{
    auto* block = __libc_memalign (alignment, size);
    gained (block);
    return block;
}

REPLACEMENT void* memalign (size_t alignment, size_t size) noexcept
{
    return aligned_alloc (alignment, size);
}

REPLACEMENT int posix_memalign (void** block, size_t alignment, size_t size) noexcept
{
    *block = aligned_alloc (alignment, size);
    return *block != nullptr ? 0 : ENOMEM;
}

REPLACEMENT void free (void* block) noexcept
{
    // Counted first, since the size cannot be read once the block is released.
    lost (block);
    __libc_free (block);
}
