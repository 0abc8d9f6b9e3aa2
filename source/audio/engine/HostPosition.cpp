#include "audio/engine/HostPosition.h"

#include <algorithm>
#include <cmath>

namespace tavrel
{
namespace
{
// A click just after the beat was meant for that beat, not for the next one.
constexpr double lateClickTolerance = 0.02;

constexpr double longestCountableWait = 1.0e18;
} // namespace

HostPosition HostPosition::read (const juce::AudioPlayHead* playHead)
{
    HostPosition position;

    if (playHead == nullptr)
        return position;

    if (const auto given = playHead->getPosition())
    {
        const auto signature = given->getTimeSignature().orFallback (juce::AudioPlayHead::TimeSignature {});

        position.isPlaying = given->getIsPlaying();
        position.bpm = given->getBpm().orFallback (position.bpm);
        position.tempoKnown = given->getBpm().hasValue() && position.bpm > 0.0;
        position.ppqPosition = given->getPpqPosition().orFallback (position.ppqPosition);
        position.numerator = signature.numerator;
        position.denominator = signature.denominator;
    }

    return position;
}

std::optional<juce::int64> HostPosition::framesUntil (StartMode mode, double sampleRate) const
{
    if (! isPlaying)
        return std::nullopt;

    const auto unit = mode == StartMode::nextBar ? numerator * 4.0 / std::max (1, denominator) : 1.0;

    if (mode == StartMode::atOnce || ! tempoKnown || unit <= 0.0)
        return 0;

    const auto boundary = std::ceil (ppqPosition / unit - lateClickTolerance) * unit;
    const auto frames = (boundary - ppqPosition) * 60.0 / bpm * sampleRate;

    // Written so that a position that is not a number starts at once too.
    return frames > 0.0 && frames < longestCountableWait ? std::llround (frames) : 0;
}
} // namespace tavrel
