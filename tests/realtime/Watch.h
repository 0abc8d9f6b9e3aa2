#pragma once

#include <cstddef>
#include <functional>

/** This program replaces the C library's allocator and lock functions with ones that count calls, which is why it
    stands apart from the other tests and is left out of sanitizer and Windows builds. */
namespace tavrel::test
{
struct Calls
{
    int allocations = 0;
    int frees = 0;
    int locks = 0;
};

/** Runs the function and adds what it did on this thread to the tally. */
void watch (Calls& tally, const std::function<void()>&);

/** While it lives, every allocation of at least this size fails, on any thread. */
class MemoryShortage
{
public:
    explicit MemoryShortage (size_t smallestRefusedSize);
    ~MemoryShortage();
};
} // namespace tavrel::test
