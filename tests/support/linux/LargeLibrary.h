#pragma once

#include "standin/Server.h"

namespace tavrel::test
{
/** Fills the data folder as after long use: a catalogue of this many vocals in all keys, every preview cached, and a
    signed-in account that owns each fifth vocal. The service learns of the account, and has no changes to sync.
    Call it before making an instance. A program that uses it links tavrel_library. */
void writeLargeLibrary (standin::Server&, int numVocals = 5'000);

/** From 0. Its catalogue number is one higher. */
juce::String largeLibraryId (int index);

/** Replaces the vocal's cached preview, which is a few milliseconds long, by these bytes. */
void replaceCachedPreview (const juce::String& id, const juce::MemoryBlock& audioFile);
} // namespace tavrel::test
