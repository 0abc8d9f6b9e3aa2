#pragma once

#include "standin/Vocal.h"

namespace tavrel::standin
{
/** Peak levels of a steady vocal's two files, by which a measurement tells them apart. */
inline constexpr float steadyFullLevel = 0.5f;
inline constexpr float steadyPreviewLevel = 0.25f;

struct SteadyVowel
{
    double hertz = 220.0;
    double seconds = 0.4;
    double sampleRate = 22050.0;
};

/** One held "ah" without vibrato, as two mono WAV files. Takes about a millisecond. The id is also the name. */
Vocal steadyVocal (const juce::String& id, std::optional<Key>, const SteadyVowel& = {});

/** Steady vocals of 0.4 s, each on its key note:

    | id        | name    | number | key     | pitch     |
    | "a-minor" | "Amber" | 1      | A minor | 220 Hz    |
    | "c-major" | "Cedar" | 2      | C major | 261.63 Hz |
    | "d-major" | "Dune"  | 3      | D major | 293.66 Hz |
*/
std::vector<Vocal> steadyCatalogue();
} // namespace tavrel::standin
