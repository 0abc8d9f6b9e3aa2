#pragma once

#include "standin/Vocal.h"

#include <string_view>

namespace tavrel::standin
{
/** The shape of the mouth. */
struct Sound
{
    std::array<double, 3> formants;
    double voicing = 1.0;
    double breath = 0.02;
};

struct Note
{
    double start, end;

    /** 1 is the key note, 8 its octave, 0 the step below it. */
    int degree;

    Sound vowel;
    std::optional<Sound> consonant;
};

/** Reads notes written as degree:syllable:beats, with spaces between them.

    A syllable is one of ah, eh, ee, oh and oo, alone or after h, l, m, w or y. A rest is written 0:rest:beats.
    Times are in seconds.
*/
struct Score
{
    Score (std::string_view text, double bpm);

    std::vector<Note> notes;
    double seconds = 0.0;
};

/** In the major or the natural minor scale. */
int semitonesAboveKeyNote (int degree, bool minor);

/** The next degree down in the primary triad that harmonises the melody's degree. */
int chordToneBelow (int degree, int melodyDegree);
} // namespace tavrel::standin
