#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** The time of an ISO 8601 text in the forms that JUCE reads, with a fraction of exactly three digits. Any other text,
    which JUCE 8.0.11 and later assert on, gives the start of 1970, as JUCE has always answered it. */
juce::Time timeFromIso8601 (const juce::String&);
} // namespace tavrel
