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

/** An array of as many copies of this text as this many bytes hold, and at least one. */
std::string arrayFilling (size_t numBytes, const std::string& element);

/** Arrays or objects of one member "a", one inside the other, this many deep. */
std::string nestedArrays (int depth);
std::string nestedObjects (int depth);

/** Names of this many bytes, a multiple of 8, that libstdc++'s std::hash gives one value, as its seed is fixed. They
    share all but their last 16 bytes, so that comparing two of them costs their length. */
std::vector<std::string> collidingNames (int count, size_t numBytes);

/** Names of this many bytes that differ in their first bytes, as ordinary names do. */
std::vector<std::string> ordinaryNames (int count, size_t numBytes);

/** One object of these names, followed by the first of them again for as long as the text stays within this many
    bytes. */
std::string objectOfNames (const std::vector<std::string>& names, size_t numBytes = 0);

/** An array of one-member objects, one for each name. */
std::string oneMemberObjectsOf (const std::vector<std::string>& names);

enum class Peaks
{
    threeDecimals,

    /** As a double prints when nothing is rounded away. */
    fullPrecision
};

/** A catalogue of this many vocals in the service's form, each with its 200 peaks. */
std::string catalogueOf (int numVocals, Peaks = Peaks::threeDecimals);
} // namespace tavrel::test
