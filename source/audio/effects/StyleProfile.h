#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace tavrel
{
/** The colour of a period or genre that a vocal can be given. EffectParams::forProfile says what each one does. */
enum class StyleProfile
{
    soul70 = 0,
    soul80 = 1,
    gospel = 2,
    lofi = 3,
    prog = 4
};

/** The name in a saved state, such as "soul70". */
juce::String savedName (StyleProfile);

/** The name that the user sees, such as "70s Soul". */
juce::String displayName (StyleProfile);

std::optional<StyleProfile> profileFromSavedName (const juce::String&);
} // namespace tavrel
