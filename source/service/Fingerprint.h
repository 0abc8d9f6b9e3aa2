#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** Tells this computer from the account's others without giving its machine id away: 64 hexadecimal digits. */
juce::String deviceFingerprint();

/** Without a machine id, a random one is kept in the file. */
juce::String makeFingerprint (const juce::String& machineId, const juce::File& deviceIdFile);
} // namespace tavrel
