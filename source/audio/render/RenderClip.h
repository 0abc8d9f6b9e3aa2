#pragma once

#include "audio/engine/Clip.h"
#include "audio/render/RenderSettings.h"
#include "audio/render/SourceAudio.h"

#include <memory>

namespace tavrel
{
/** Turns a decoded vocal into a stereo clip at the given rate, and sets the clip's sampleRate, vocalId, shift and
    settingsHash. The same input always gives the same samples, and any number of threads may render at once.

    Never null and never throws: the clip has no samples when the trims leave nothing or the render failed. */
std::unique_ptr<Clip> renderClip (const SourceAudio&, const RenderSettings&, double sampleRate);
} // namespace tavrel
