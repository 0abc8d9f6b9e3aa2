#pragma once

#include "standin/songs/Score.h"

namespace tavrel::standin
{
inline constexpr double singingRate = 44100.0;

struct Singer
{
    /** As a MIDI note. */
    int keyNote;
    bool minor;

    /** Decides the vibrato and the small unsteadinesses. The same seed gives the same samples. */
    int seed;

    /** Seconds behind the beat, so that a group does not move as one. */
    double lag = 0.0;
};

/** A glottal source and breath through moving formants. Starts and ends in silence, at about unit RMS between. */
std::vector<float> sing (const Score&, const Singer&);
} // namespace tavrel::standin
