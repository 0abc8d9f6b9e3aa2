#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** The host name without its domain; empty when the system gives none. */
juce::String computerName();
} // namespace tavrel
