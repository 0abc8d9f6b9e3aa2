#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

namespace tavrel
{
enum class KeyMode
{
    major = 0,
    minor = 1
};

inline constexpr int numPitchClasses = 12;

inline constexpr std::array<const char*, numPitchClasses> pitchNames { "C",  "Db", "D",  "Eb", "E",  "F",
                                                                       "Gb", "G",  "Ab", "A",  "Bb", "B" };

/** A musical key. "No key" is an empty optional. */
struct Key
{
    /** The pitch class: 0 to 11, with C as 0. */
    int pc = 0;
    KeyMode mode = KeyMode::major;

    bool operator== (const Key&) const = default;
};

/** Any number of semitones from C, as 0 to 11. */
constexpr int pitchClassOf (int semitones)
{
    return (semitones % numPitchClasses + numPitchClasses) % numPitchClasses;
}

/** "major" or "minor", as shown and as stored. */
const char* modeName (KeyMode);
KeyMode modeFromName (const juce::String&);

/** Such as "Eb minor". */
juce::String keyName (const Key&);

/** Reads a typed key such as "F#m", "bb minor" or "Abmaj". */
std::optional<Key> parseKey (const juce::String&);

/** The rightmost key that a name spells out, as in "Hook_Am_92bpm.wav" or "F sharp major take 2". */
std::optional<Key> keyFromFileName (const juce::String&);

juce::var keyToVar (const Key&);
std::optional<Key> keyFromVar (const juce::var&);
} // namespace tavrel
