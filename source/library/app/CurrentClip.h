#pragma once

#include "audio/engine/Clip.h"
#include "audio/render/Peaks.h"

#include <memory>

namespace tavrel
{
/** The untransposed render of the selected vocal: what the stage draws and what a drag exports. */
class CurrentClip
{
public:
    /** Null until the first render of a generation has arrived. */
    const Clip* get() const { return clip.get(); }

    /** These describe the last clip even after it was dropped, so that its waveform stays up until the next. */
    const juce::String& getVocalId() const { return vocalId; }
    const std::vector<float>& getPeaks() const { return peaks; }

    /** Rises with every clip. */
    int getSerial() const { return serial; }

    void adopt (std::shared_ptr<const Clip> newClip, const juce::String& ofVocal)
    {
        clip = std::move (newClip);
        vocalId = ofVocal;
        peaks = peaksOf (clip->buffer);
        ++serial;
    }

    void drop() { clip.reset(); }

private:
    std::shared_ptr<const Clip> clip;
    juce::String vocalId;
    std::vector<float> peaks;
    int serial = 0;
};
} // namespace tavrel
