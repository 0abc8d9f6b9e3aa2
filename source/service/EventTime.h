#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** Local time in ISO 8601, such as 2026-01-15T08:30:05.250-03:30. JUCE's own text has two minus signs in that zone,
    and takes its decimal mark from the host's locale. */
juce::String eventTime (juce::Time);
} // namespace tavrel
