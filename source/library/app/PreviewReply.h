#pragma once

#include "library/store/AudioCache.h"
#include "service/Api.h"

namespace tavrel
{
struct PreviewReply
{
    /** The service's answer about the preview's address. */
    Api::Response response;

    /** The preview is in the cache now. */
    bool stored = false;
};

/** Asks for the preview's address and downloads it. Blocks, so it belongs on the pool. */
PreviewReply downloadPreview (const AudioCache&, const juce::String& id, const juce::String& updatedAt);

/** How long the background fetch rests after this answer. */
int pauseAfter (const Api::Response&, int usualPauseMs);

/** Whether a background fetch that brought no file was down to that one preview, and not to the service as a whole. */
bool blamesThePreview (int status);
} // namespace tavrel
