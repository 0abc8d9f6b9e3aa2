/*
 * Turns a melody's text into timed notes and works out pitches from scale degrees. The Score
 * constructor keeps a running time, looks up each vowel and lets consonantBefore choose the mouth
 * shape in front of it. stepOf folds a degree into one octave for both the scale and the chord
 * lookups.
 */
#include "standin/songs/Score.h"

#include <map>

namespace tavrel::standin
{
namespace
{
constexpr int stepsPerOctave = 7;

const std::map<juce::String, Sound> vowels {
    { "ah", { { 820, 1220, 2850 } } },      { "eh", { { 580, 1950, 2800 }, 0.9 } },
    { "ee", { { 340, 2400, 3050 }, 0.7 } }, { "oh", { { 500, 880, 2800 }, 0.85 } },
    { "oo", { { 360, 780, 2700 }, 0.65 } },
};

std::optional<Sound> consonantBefore (const Sound& vowel, juce::juce_wchar letter)
{
    switch (letter)
    {
        // An h is the vowel's own shape, almost unvoiced and with more breath.
        case 'h': return Sound { vowel.formants, 0.05, 0.12 };
        case 'l': return Sound { { 360, 1350, 2950 }, 0.45 };
        case 'm': return Sound { { 260, 1050, 2400 }, 0.35, 0.0 };
        case 'w': return Sound { { 320, 650, 2500 }, 0.4 };
        case 'y': return Sound { { 300, 2450, 3150 }, 0.5 };
        default: return std::nullopt;
    }
}

int stepOf (int degree)
{
    return juce::negativeAwareModulo (degree - 1, stepsPerOctave);
}
} // namespace

Score::Score (std::string_view text, double bpm)
{
    for (const auto& word : juce::StringArray::fromTokens (juce::String (text.data(), text.size()), false))
    {
        const auto fields = juce::StringArray::fromTokens (word, ":", {});
        const auto& syllable = fields[1];
        // start takes the old time while seconds moves past the note, so a note ends exactly where
        // the next begins unless a rest lies between. At 84 bpm, 1.5 beats last 1.07 s.
        const auto start = std::exchange (seconds, seconds + fields[2].getDoubleValue() * 60.0 / bpm);

        if (syllable == "rest")
            continue;

        // An unknown vowel makes this throw std::out_of_range.
        const auto& vowel = vowels.at (syllable.getLastCharacters (2));
        notes.push_back ({ start, seconds, fields[0].getIntValue(), vowel, consonantBefore (vowel, syllable[0]) });
    }
}

int semitonesAboveKeyNote (int degree, bool minor)
{
    constexpr int majorScale[] { 0, 2, 4, 5, 7, 9, 11 };
    constexpr int minorScale[] { 0, 2, 3, 5, 7, 8, 10 };

    const auto step = stepOf (degree);
    // Taking step off first keeps the division exact below the key note too: degree 0 in minor
    // gives -12 + 10 = -2.
    return (degree - 1 - step) / stepsPerOctave * 12 + (minor ? minorScale : majorScale)[step];
}

int chordToneBelow (int degree, int melodyDegree)
{
    // The chord follows melodyDegree, not degree, so parts stacked by repeated calls share it.
    // Under a melody on 5 the root is 1, and the parts go 5, 3, 1.
    constexpr int rootUnderStep[] { 1, 5, 1, 4, 1, 4, 5 };
    const auto root = rootUnderStep[stepOf (melodyDegree)];

    const auto isChordTone = [root] (int candidate)
    {
        const auto aboveRoot = stepOf (candidate - root + 1);
        return aboveRoot == 0 || aboveRoot == 2 || aboveRoot == 4;
    };

    auto below = degree - 1;
    while (! isChordTone (below))
        --below;

    return below;
}
} // namespace tavrel::standin
