#pragma once

#include <cstddef>

namespace tavrel::test
{
/** None of the damaged inputs is larger than a megabyte, and no reading of one needs a block larger than this. */
inline constexpr size_t mostBytesForOneInput = size_t { 32 } << 20;

/** Watches every allocation of the process, on any thread, while it lives. Only one lives at a time. */
class LargestAllocation
{
public:
    LargestAllocation();
    ~LargestAllocation();

    /** The largest single block asked for so far, granted or not. */
    size_t bytes() const;
};
} // namespace tavrel::test
