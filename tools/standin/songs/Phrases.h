#pragma once

#include <span>

namespace tavrel::standin
{
struct Phrase
{
    enum Trait
    {
        major = 0,
        minor = 1,
        group = 2,
        loop = 4
    };

    bool is (Trait trait) const { return (traits & trait) != 0; }

    /** In lower case it is the vocal's id. */
    const char* name;

    /** As a MIDI note. */
    int keyNote;

    int traits;
    double bpm;

    /** Beats before the hook; 0 for a phrase without one. */
    double hookBeat;

    /** As Score reads it. */
    const char* melody;
};

/** One in each of the 24 keys, in catalogue order. */
std::span<const Phrase> phrases();

/** Move this on whenever the sound of the phrases changes, so that clients fetch the files again. */
inline constexpr auto phrasesUpdatedAt = "2025-01-01T00:00:00.000000+00:00";
} // namespace tavrel::standin
