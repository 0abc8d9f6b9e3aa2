#pragma once

// Replaces the C library's allocation functions in the program whose one source file includes this. Each asks
// `allocationAsked` first, which that program defines: a refusal leaves the caller without memory.

#include "support/linux/LibcAllocator.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace tavrel::test
{
bool allocationAsked (size_t size) noexcept;
} // namespace tavrel::test

REPLACEMENT void* malloc (size_t size) noexcept
{
    return tavrel::test::allocationAsked (size) ? __libc_malloc (size) : nullptr;
}

REPLACEMENT void* calloc (size_t items, size_t size) noexcept
{
    size_t total = SIZE_MAX;
    const auto asked = __builtin_mul_overflow (items, size, &total) ? SIZE_MAX : total;
    return tavrel::test::allocationAsked (asked) ? __libc_calloc (items, size) : nullptr;
}

REPLACEMENT void* realloc (void* block, size_t size) noexcept
{
    return tavrel::test::allocationAsked (size) ? __libc_realloc (block, size) : nullptr;
}

REPLACEMENT void* aligned_alloc (size_t alignment, size_t size) noexcept
{
    return tavrel::test::allocationAsked (size) ? __libc_memalign (alignment, size) : nullptr;
}

REPLACEMENT int posix_memalign (void** block, size_t alignment, size_t size) noexcept
{
    *block = aligned_alloc (alignment, size);
    return *block != nullptr ? 0 : ENOMEM;
}
