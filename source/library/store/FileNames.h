#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** The text without what a file name may not hold, short enough to take a number and an extension. May be empty. */
juce::String legalFileStem (const juce::String& text);

/** "take.wav" for number 1, then "take 2.wav" and so on, directly in the folder whatever the stem begins with. */
juce::File numberedFile (const juce::File& folder, const juce::String& stem, int number, const juce::String& extension);
} // namespace tavrel
