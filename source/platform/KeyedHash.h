#pragma once

#include <cstddef>
#include <string_view>

namespace tavrel
{
/** A hash of bytes under a key that this process draws at random, so that text from outside cannot be made to land in
    one bucket of a table. std::hash cannot promise that: libstdc++'s has a fixed seed, and names that share a value
    under it are easily found. */
size_t keyedHash (std::string_view bytes);
} // namespace tavrel
