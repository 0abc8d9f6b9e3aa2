#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace tavrel
{
/** Reads JUCE's binary tree format. Gives an invalid tree for bytes that are cut short, malformed or absurdly deep or
    wide, on which juce::ValueTree's own reader would hang, overflow the stack or return half a tree. */
juce::ValueTree readValueTree (const void* data, size_t size);
} // namespace tavrel
