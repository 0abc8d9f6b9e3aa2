#pragma once

#include "audio/engine/Clip.h"
#include "audio/render/SourceAudio.h"

#include <list>
#include <memory>
#include <mutex>

namespace tavrel
{
/** One state of a file: when the file changes, so does its stamp, and nothing cached for the old one matches. */
struct SourceKey
{
    static SourceKey of (const juce::String& path);

    juce::String path;
    juce::String stamp;
};

/** The render worker's memory of decoded files and of untransposed clips. Safe on any thread. */
class RenderCache
{
public:
    /** Decodes the file unless it is among the 24 last used. Null when it cannot be decoded. */
    std::shared_ptr<const SourceAudio> getSource (const SourceKey&, const juce::String& vocalId);

    std::shared_ptr<const Clip> findClip (const SourceKey&, int settingsHash, double sampleRate) const;

    /** The 21st clip displaces the oldest. */
    void addClip (std::shared_ptr<const Clip>);

private:
    template <typename Value>
    using Entries = std::list<std::pair<juce::String, std::shared_ptr<const Value>>>;

    mutable std::mutex mutex;
    Entries<SourceAudio> sources;
    Entries<Clip> clips;
};
} // namespace tavrel
