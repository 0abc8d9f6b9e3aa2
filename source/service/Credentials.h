#pragma once

#include <juce_core/juce_core.h>

/** Keeps the sign-in token between runs, in a file that only its owner can read. The scrambling merely keeps it from
    a passing glance. */
namespace tavrel::Credentials
{
/** Shared by all of the user's data folders. */
juce::File path();

/** The stored object; void when there is none. */
juce::var read();
bool write (const juce::var& object);

/** Empty when there is none. */
juce::String token();

/** Keeps whatever else the stored object holds. */
bool setToken (const juce::String&);

/** True when no file is left. */
bool remove();

/** Its own inverse. */
void scramble (juce::MemoryBlock&);
} // namespace tavrel::Credentials
