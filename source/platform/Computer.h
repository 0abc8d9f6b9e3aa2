#pragma once

#include <juce_core/juce_core.h>

/** Each is empty when the system gives none. */
namespace tavrel
{
/** The host name without its domain. */
juce::String computerName();

/** The same from one run to the next, and different on every computer. */
juce::String machineId();
} // namespace tavrel
