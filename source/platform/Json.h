#pragma once

#include <juce_core/juce_core.h>

/** The one way in and out of JSON. juce::JSON alone is not safe on text from outside. */
namespace tavrel
{
/** Void unless the UTF-8 text is a JSON object or array of modest depth. */
juce::var parseJson (std::string_view text);

/** Void for a missing, unreadable or malformed file. */
juce::var readJsonFile (const juce::File&);

/** Writes the multi-line layout, with CR LF line ends, through writeWholeFile. */
bool writeJsonFile (const juce::File&, const juce::var&);

juce::String toJsonLine (const juce::var&);

/** An object with these properties, in this order. */
juce::var jsonObject (std::initializer_list<juce::NamedValueSet::NamedValue> properties = {});

/** Unlike juce::var::isObject, false for an array. */
bool isJsonObject (const juce::var&);

/** JSON's null for an empty text. */
juce::var stringOrNull (const juce::String&);
} // namespace tavrel
