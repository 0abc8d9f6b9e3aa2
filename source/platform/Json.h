#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/** The one way in and out of JSON. juce::JSON is not safe on text from outside, and is slow on the million numbers of
    a large catalogue. */
namespace tavrel
{
/** Far more distinct names than any reply or file of ours holds in all its objects together, which is some tens. JUCE
    keeps the name of every member of every object of the process in one sorted array, until it next clears out those
    that are no longer used, and each new name is a search and an insertion there. So the cost of a name grows with the
    names that came before it, in this document and in the others read in the meantime. */
inline constexpr int maxJsonNames = 4096;

/** What the distinct names of a document may hold in all: 4,096 names of 16 bytes. JUCE's search compares whole
    texts, so names that share a long beginning cost their length at each step of it. */
inline constexpr size_t maxJsonNameBytes = 64 * 1024;

/** How many names JUCE's objects and the reader's own index of names may compare in one document, besides one for
    each byte of its text. An object looks each new member's name up among all the members before it, so one of n
    members costs n² / 2: this many take some tens of milliseconds, which four objects of 4,096 members would spend. A
    catalogue, however long, spends less than a comparison on each of its bytes. */
inline constexpr juce::int64 maxJsonComparisons = juce::int64 { 1 } << 25;

/** What the values of one document may take on the heap, besides half as much again as its text. A value takes far
    more than its text where the text is short: an empty array, "[]", costs some eighty bytes. A catalogue's values take
    about 2.5 times its text, and those of a file of ours, whose layout spends a line on each value, less than its
    text. So a reply, whose length has a cap, is held to a few hundred megabytes, while a file of ours is read whatever
    its length. */
inline constexpr juce::int64 maxJsonHeapBytes = juce::int64 { 128 } << 20;

enum class JsonOutcome
{
    read,
    malformed,

    /** Beyond maxJsonNames, maxJsonNameBytes, maxJsonComparisons or maxJsonHeapBytes. */
    tooCostly,

    /** Told to stop before the end. */
    stopped
};

struct ParsedJson
{
    /** Void unless the outcome is `read`. */
    juce::var value;
    JsonOutcome outcome = JsonOutcome::malformed;
};

/** Void unless the UTF-8 text is one JSON object or array of modest depth, with nothing but white space after it,
    within the budget above. A name that comes again keeps its first place and takes the last value. Linear in the
    length of the text, whatever its names. */
juce::var parseJson (std::string_view text);

/** As parseJson, and asks `shouldStop` after every stretch of some tens of kilobytes of text or comparisons, inside a
    long string too, so that a read stops within a millisecond or two of it turning true. Letting go of what it had read
    by then takes some tens of milliseconds at most. */
ParsedJson parseJson (std::string_view text, const std::function<bool()>& shouldStop);

/** Void for a missing, unreadable or malformed file. */
juce::var readJsonFile (const juce::File&);

struct JsonMember
{
    juce::String name;
    juce::var value;
};

/** The members of an object, in their order. */
using JsonMembers = std::vector<JsonMember>;

/** The members of an object that may grow past what a juce::var object should hold: their names are not pooled, so
    any number of them reads in linear time. A name that comes again keeps its first place and takes the last value,
    and an empty one is left out. Empty unless the text is a JSON object. */
JsonMembers parseJsonMembers (std::string_view text);

/** Empty also for a missing or unreadable file. */
JsonMembers readJsonMembersFile (const juce::File&);

/** The layout of every JSON file: one value to a line, CR LF line ends, at most 15 decimal places, ASCII only. */
std::string toJsonText (const juce::var&);

/** The layout of an object with these members. */
std::string toJsonText (const JsonMembers&);

/** Writes toJsonText through writeWholeFile. */
bool writeJsonFile (const juce::File&, const juce::var&);
bool writeJsonFile (const juce::File&, const JsonMembers&);

juce::String toJsonLine (const juce::var&);

/** An object with these properties, in this order. */
juce::var jsonObject (std::initializer_list<juce::NamedValueSet::NamedValue> properties = {});

/** Unlike juce::var::isObject, false for an array. */
bool isJsonObject (const juce::var&);

/** JSON's null for an empty text. */
juce::var stringOrNull (const juce::String&);
} // namespace tavrel
