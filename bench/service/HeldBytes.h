#pragma once

#include <cstddef>

/** The heap as the program's own allocator counts it: the program that links this replaces the C library's. */
namespace tavrel::bench
{
size_t heldBytes();

/** The most that was held at once since the last reset. */
size_t mostHeldBytes();
void resetMostHeld();
} // namespace tavrel::bench
