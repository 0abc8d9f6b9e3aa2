#pragma once

#include "audio/effects/EffectParams.h"

namespace tavrel
{
/** The edits applied to one render. Trims and fades are saved unchecked: renderClip holds them to the phrase. */
struct RenderSettings
{
    /** The same for settings that sound the same. It leaves out rate. The renders index stores it, so it must not
        change between versions. */
    int hashCode() const;

    bool operator== (const RenderSettings&) const = default;

    int semitones = 0;
    int cents = 0;
    double rate = 1.0;    ///< A time factor: above 1 the phrase gets longer. Never saved.
    double trimIn = 0.0;  ///< Seconds cut from the start.
    double trimOut = 0.0; ///< Seconds cut from the end.
    double fadeIn = 0.0;  ///< Seconds.
    double fadeOut = 0.0; ///< Seconds.
    bool reverse = false;
    float gainDb = 0.0f;
    EffectParams effects;
};
} // namespace tavrel
