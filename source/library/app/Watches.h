#pragma once

#include "library/app/Deadline.h"
#include "library/model/ProjectState.h"

#include <optional>
#include <tuple>

namespace tavrel
{
/** Measures the time from a click to its sound, on the high-resolution millisecond counter. */
class ClickWatch
{
public:
    void start() { clickMs = juce::Time::getMillisecondCounterHiRes(); }
    void cancel() { clickMs.reset(); }

    void update (double stageStartMs)
    {
        if (clickMs && stageStartMs > *clickMs)
            clickToSoundMs = stageStartMs - *std::exchange (clickMs, std::nullopt);
    }

    double getClickToSoundMs() const { return clickToSoundMs; }

private:
    std::optional<double> clickMs;
    double clickToSoundMs = -1.0;
};

/** Watches the settings that the renders of all vocals share, so that a knob's whole travel counts as one change. */
class SettingsWatch
{
public:
    static constexpr int settleMs = 400;

    /** True once after each run of changes, when they have come to rest. */
    bool hasJustSettled (const ProjectState& state, double sampleRate, Millis now)
    {
        const Signature current { state.profile,          state.amount,          state.noReverb, state.key,
                                  state.settings.reverse, state.settings.gainDb, sampleRate };

        if (std::exchange (signature, current) != current)
            settled = Deadline (now, settleMs);

        if (! settled || ! settled->hasPassed (now))
            return false;

        settled.reset();
        return true;
    }

private:
    using Signature = std::tuple<StyleProfile, float, bool, std::optional<Key>, bool, float, double>;

    Signature signature;
    std::optional<Deadline> settled;
};
} // namespace tavrel
