#pragma once

#include <juce_core/juce_core.h>

/** Safe readings of values that came from a file, a host or the service. */
namespace tavrel
{
/** An integer or a floating-point number, as opposed to a text or a truth value that would convert to one. */
bool isNumber (const juce::var&);

/** Converts as juce::var does, but gives the fallback for a missing value or one that is not finite. */
double toDouble (const juce::var&, double fallback = 0.0);

/** These drop the fraction and stop at the type's limits, where juce::var would overflow. */
float toFloat (const juce::var&, float fallback = 0.0f);
int toInt (const juce::var&, int fallback = 0);
juce::int64 toInt64 (const juce::var&, juce::int64 fallback = 0);

/** For an enumeration numbered from 0: a number beyond either end gives that end. */
template <typename Enum>
Enum toEnum (const juce::var& value, Enum last)
{
    return static_cast<Enum> (juce::jlimit (0, static_cast<int> (last), toInt (value)));
}

/** The text of a string; empty for every other kind of value. */
juce::String stringOrEmpty (const juce::var&);

/** The elements of an array; none for every other kind of value. */
const juce::Array<juce::var>& elementsOf (const juce::var&);

/** Bytes that are not UTF-8 become U+FFFD. The text ends at the first zero byte. */
juce::String textFromUtf8 (std::string_view bytes);
} // namespace tavrel
