#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** To the nearest second, such as "0:08" or "1:15". */
juce::String minutesSecondsText (double seconds);
} // namespace tavrel
