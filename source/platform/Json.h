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

/** How many names JUCE's objects may compare in one document, besides one for each byte of its text. An object looks
    each new member's name up among all the members before it, so one of n members costs n² / 2: this many take some
    tens of milliseconds, which four objects of 4,096 members would spend. A catalogue, however long, spends less than
    a comparison on each of its bytes. */
inline constexpr juce::int64 maxJsonComparisons = juce::int64 { 1 } << 25;

enum class JsonOutcome
{
    read,
    malformed,

    /** Beyond maxJsonNames or maxJsonComparisons. */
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

/** Void unless the UTF-8 text is a JSON object or array of modest depth within maxJsonNames and maxJsonComparisons. A
    name that comes again keeps its first place and takes the last value. Linear in the length of the text. */
juce::var parseJson (std::string_view text);

/** As parseJson, and asks `shouldStop` every few thousand values, so that a long read ends soon after it turns
    true. */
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
