/*
 * Works out the numbers and texts that App acts on, without changing any state. The results follow
 * from the arguments and fixed constants, so the caller has to store them. Two functions meet in
 * App: select stores what settingsOnSelecting returns, and play hands the stored settings to
 * startOffsetFor.
 */
#include "library/app/Rules.h"

#include "library/model/Duration.h"
#include "library/model/KeyFit.h"
#include "library/model/Versions.h"
#include "platform/Json.h"
#include "platform/Product.h"
#include "service/StatusWords.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace tavrel
{
namespace
{
constexpr float maxOutputGain = 2.0f;

constexpr double minHookOffset = 0.05;
constexpr double minSecondsAfterHook = 0.5;

juce::String fitDescription (const Key& vocalKey, const ProjectState& state)
{
    if (! state.key)
        return keyName (vocalKey);

    if (const auto semitones = state.settings.semitones; semitones != 0)
    {
        const auto moved = (semitones > 0 ? "Moved up " : "Moved down ") + juce::String (std::abs (semitones));
        return state.fitToKey ? moved + " to fit " + keyName (*state.key) : moved;
    }

    // A shift of 0 does not prove a fit, since fitting may be turned off, so the keys themselves
    // are compared.
    const auto kind = keyFit (vocalKey, state.key).kind;

    if (kind == FitKind::asIs || kind == FitKind::relative)
        return "Fits " + keyName (*state.key) + " as is";

    return keyName (vocalKey);
}
} // namespace

float outputGainFor (float volumeDb)
{
    // The cap is twice the amplitude, about +6 dB: a volume of 12 dB would give 3.98 and is cut to
    // 2.
    return juce::jmin (maxOutputGain, juce::Decibels::decibelsToGain (volumeDb, ProjectState::minVolumeDb));
}

EffectParams profileEffects (const ProjectState& state)
{
    auto effects = EffectParams::forProfile (state.profile, state.amount);

    if (state.noReverb)
        effects.space = 0.0f;

    return effects;
}

RenderSettings settingsOnSelecting (const Vocal& vocal, const ProjectState& state)
{
    // Fields not named here fall back to their defaults, so a setting that should survive a new
    // selection must be listed.
    return { .semitones = keyFit (vocal.key, state.key).shift,
             .reverse = state.settings.reverse,
             .gainDb = state.settings.gainDb,
             .effects = state.settings.effects };
}

double startOffsetFor (const Vocal& vocal, const RenderSettings& settings)
{
    if (! vocal.hookStart || settings.reverse)
        return 0.0;

    // Both are measured after trimming. With 2 s trimmed in front and a rate of 1, a hook at 8 s
    // gives 6 s. If the vocal lasts only 8.2 s, the length is 6.2 s, too little follows the hook,
    // and the result is 0.
    const auto offset = (*vocal.hookStart - settings.trimIn) * settings.rate;
    const auto length = (vocal.duration - settings.trimIn - settings.trimOut) * settings.rate;

    return offset > minHookOffset && offset < length - minSecondsAfterHook ? offset : 0.0;
}

juce::String keyFitTextFor (const Vocal& vocal, const ProjectState& state)
{
    const auto length = minutesSecondsText (vocal.duration);
    return vocal.key ? fitDescription (*vocal.key, state) + juce::String::fromUTF8 (" \u00b7 ") + length : length;
}

juce::String catalogStatusFor (const Api::Response& response)
{
    if (response.status == http::noReply)
        return statusWord::offline;

    if (response.status != http::ok)
        return "catalog " + juce::String (response.status);

    // The empty text is what lets catalogArrived merge the reply.
    return isJsonObject (response.json) ? "" : "bad catalog";
}

std::optional<UpdateOffer> updateOfferFor (const SettingValues& settings, const juce::String& thisVersion)
{
    // An empty text compares as version 0.
    if (compareVersions (settings.latestVersion, thisVersion) <= 0
        || compareVersions (settings.latestVersion, settings.dismissedVersion) <= 0)
        return std::nullopt;

    return UpdateOffer { settings.latestVersion, product::downloadPageUrl };
}
} // namespace tavrel
