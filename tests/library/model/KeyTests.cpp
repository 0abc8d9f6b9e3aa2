/*
 * Checks how keys are read from typed text and from file names, and how far a vocal is shifted to
 * suit a project. Keys go through parseKey or keyFromFileName and come back as text through
 * nameOf, so the tables hold plain names instead of pitch numbers. The fit table feeds parsed keys
 * straight into keyFit.
 */
#include "library/model/KeyFit.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
juce::String nameOf (const std::optional<Key>& key)
{
    return key ? keyName (*key) : "none";
}
} // namespace

TEST (Key, ReadsTypedKeys)
{
    // Names come back with flats, so F#m is expected as Gb minor. An upper-case B after the letter
    // is no flat, which makes AB A major, and B♯ wraps round to C.
    const std::pair<const char*, const char*> cases[] = { { "F#m", "Gb minor" },    { "bb minor", "Bb minor" },
                                                          { "Cb", "B major" },      { " a minor ", "A minor" },
                                                          { "Am7", "A minor" },     { "Abmaj", "Ab major" },
                                                          { "AB", "A major" },      { "B♯", "C major" },
                                                          { "E♭ MIN", "Eb minor" }, { "H", "none" },
                                                          { "  ", "none" } };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (nameOf (parseKey (utf8 (text))), expected) << text;

    // A pitch class below zero wraps round the octave: -1 is 11, which is B.
    EXPECT_EQ (keyName ({ -1, KeyMode::major }), "B major");
}

TEST (Key, FindsTheRightmostKeyInAFileName)
{
    // The last key in the name wins. Digits may touch it, as in 90bbmaj, but letters may not, so
    // drama major gives none. The Dm of take.Dm counts as an extension, while the .12 Dm of
    // take.12 Dm does not.
    const std::pair<const char*, const char*> cases[] = { { "Hook_Am_92bpm.wav", "A minor" },
                                                          { "verse G# minor.wav", "Ab minor" },
                                                          { "F sharp major take 2", "Gb major" },
                                                          { "e flat_-min", "Eb minor" },
                                                          { "Bbm", "Bb minor" },
                                                          { "90bbmaj.flac", "Bb major" },
                                                          { "🎤 C♯m", "Db minor" },
                                                          { "A minor to C major", "C major" },
                                                          { "take.12 Dm", "D minor" },
                                                          { "take.Dm", "none" },
                                                          { "am.wav", "none" },
                                                          { "Gospel", "none" },
                                                          { "Amen in a minority", "none" },
                                                          { "Amélie", "none" },
                                                          { "drama major", "none" },
                                                          { "", "none" } };

    for (const auto& [name, expected] : cases)
        EXPECT_EQ (nameOf (keyFromFileName (utf8 (name))), expected) << name;
}

TEST (KeyFit, MovesAVocalByAtMostThreeSemitones)
{
    // A major and a minor key are compared through the relative key: Cm counts as Eb, pitch class
    // 3, so C moves up 3 to reach it and Cm moves down 3 into C. B goes up 1 rather than down 11,
    // and E, four semitones from C, is out of reach.
    const std::tuple<const char*, const char*, KeyFit> cases[] = {
        { "C", "C", { FitKind::asIs, 0 } },      { "C", "Am", { FitKind::relative, 0 } },
        { "Am", "C", { FitKind::relative, 0 } }, { "D", "C", { FitKind::moved, -2 } },
        { "D", "Am", { FitKind::moved, -2 } },   { "B", "C", { FitKind::moved, 1 } },
        { "C", "Cm", { FitKind::moved, 3 } },    { "Cm", "C", { FitKind::moved, -3 } },
        { "E", "C", { FitKind::noFit, 0 } },     { "Gb", "C", { FitKind::noFit, 0 } },
        { "", "C", { FitKind::noFit, 0 } },      { "C", "", { FitKind::noFit, 0 } }
    };

    for (const auto& [vocal, project, expected] : cases)
        EXPECT_EQ (keyFit (parseKey (vocal), parseKey (project)), expected) << vocal << " into " << project;
}
} // namespace tavrel::test
