#pragma once

#include "library/model/ProjectState.h"
#include "library/model/Vocal.h"
#include "library/store/AppSettings.h"
#include "service/Api.h"

#include <optional>

/** App's decisions, as plain functions. */
namespace tavrel
{
/** Silence at the bottom of the volume's range. */
float outputGainFor (float volumeDb);

/** The effects of the project's profile and amount, less the reverb when that is turned off. */
EffectParams profileEffects (const ProjectState&);

/** The project's settings as selecting this vocal leaves them: fitted, and without the edits of another phrase. */
RenderSettings settingsOnSelecting (const Vocal&, const ProjectState&);

/** Where the stage starts the phrase, in seconds of its render: at the hook, unless that is close to either end. */
double startOffsetFor (const Vocal&, const RenderSettings&);

juce::String keyFitTextFor (const Vocal&, const ProjectState&);

/** Why a sync failed, or empty. */
juce::String catalogStatusFor (const Api::Response&);

struct UpdateOffer
{
    juce::String version;
    juce::String url;
};

/** A version newer than both this one and the one that the user dismissed. */
std::optional<UpdateOffer> updateOfferFor (const SettingValues&, const juce::String& thisVersion);
} // namespace tavrel
