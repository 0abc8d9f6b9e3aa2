#pragma once

#include <string>
#include <vector>

namespace tavrel::test
{
/** An array of objects of these sizes. Each member is named "n" and a number, all different or beginning again in each
    object, and holds its place in its object. */
std::string objectsOf (const std::vector<int>& sizes, bool sameNames = false);

/** As many objects of this size as make at least this many bytes, and at least one. */
std::string objectsFilling (size_t numBytes, int numMembers, bool sameNames = false);
} // namespace tavrel::test
