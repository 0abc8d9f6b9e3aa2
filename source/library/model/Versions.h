#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** -1 when a is older, 1 when it is newer, else 0. "1.10" is newer than "1.9", and "1.0" equals "1.0.0". */
int compareVersions (const juce::String& a, const juce::String& b);
} // namespace tavrel
