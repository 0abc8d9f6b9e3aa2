#pragma once

#include "audio/engine/Clip.h"
#include "audio/render/RenderSettings.h"
#include "audio/render/SourceAudio.h"

#include <memory>
#include <stop_token>

namespace tavrel
{
/** Turns a decoded vocal into a stereo clip at the given rate, and sets the clip's sampleRate, vocalId, shift and
    settingsHash. The same input always gives the same samples, and any number of threads may render at once.

    Never null and never throws: the clip has no samples when the trims leave nothing, the render failed or it was
    stopped. A stop request ends it within a stage of the effects, and within milliseconds in the stretcher. */
std::unique_ptr<Clip> renderClip (const SourceAudio&, const RenderSettings&, double sampleRate, std::stop_token = {});
} // namespace tavrel
