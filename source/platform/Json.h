#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>

/** The one way in and out of JSON. juce::JSON is not safe on text from outside, and is slow on the million numbers of
    a large catalogue. */
namespace tavrel
{
/** Far more members than any reply or file of ours has in one object. JUCE's object looks each new name up among all
    the names before it, so the time to read one grows with the square of its members: this many take milliseconds,
    and a few hundred thousand would take a minute. */
inline constexpr int maxJsonMembers = 20'000;

/** Void unless the UTF-8 text is a JSON object or array of modest depth with at most maxJsonMembers distinct names in
    each object. A name that comes again keeps its first place and takes the last value. */
juce::var parseJson (std::string_view text);

/** Void for a missing, unreadable or malformed file. */
juce::var readJsonFile (const juce::File&);

/** The layout of every JSON file: one value to a line, CR LF line ends, at most 15 decimal places, ASCII only. */
std::string toJsonText (const juce::var&);

/** Writes toJsonText through writeWholeFile. */
bool writeJsonFile (const juce::File&, const juce::var&);

juce::String toJsonLine (const juce::var&);

/** An object with these properties, in this order. */
juce::var jsonObject (std::initializer_list<juce::NamedValueSet::NamedValue> properties = {});

/** Unlike juce::var::isObject, false for an array. */
bool isJsonObject (const juce::var&);

/** JSON's null for an empty text. */
juce::var stringOrNull (const juce::String&);
} // namespace tavrel
