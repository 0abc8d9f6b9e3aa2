#pragma once

#include "audio/engine/Clip.h"
#include "library/model/ProjectState.h"
#include "library/model/Vocal.h"

#include <juce_core/juce_core.h>

namespace tavrel
{
/** Such as "TVL-0012 - Eb minor" or "My take - C major +3", without an extension. */
juce::String dragFileName (const Vocal&, const ProjectState&);

/** 32 hexadecimal digits that tell this render from every other. */
juce::String renderKey (const Vocal&, const Clip&);

/** A WAV file of the clip in the folder: the one that the index knows for this render, or else a new one under a free
    name. Gives juce::File() when it could not be written. */
juce::File exportClip (const Clip&, const Vocal&, const ProjectState&, const juce::File& folder,
                       const juce::File& indexFile);
} // namespace tavrel
