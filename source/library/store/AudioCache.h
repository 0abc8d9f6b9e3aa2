#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
enum class CacheKind
{
    preview = 0,
    full = 1
};

/** Microseconds since 1970 for an ISO 8601 time, or -1. */
juce::int64 parseStampTime (const juce::String&);

/** The service's audio on disk. Beside each file lies a stamp: the vocal's updatedAt when it was stored.
    Only a folder and a number, so jobs carry copies of it. Any thread but the audio thread. */
class AudioCache
{
public:
    static constexpr juce::int64 defaultCapBytes = juce::int64 { 2 } << 30;

    /** Far beyond any phrase. It keeps a reply that never ends from filling the disk. */
    static constexpr juce::int64 maxDownloadBytes = juce::int64 { 256 } << 20;

    explicit AudioCache (const juce::File& cacheFolder, juce::int64 cap = defaultCapBytes)
        : folder (cacheFolder), capBytes (cap)
    {
    }

    /** Where the file belongs, whether or not it exists. Always directly in the folder, whatever the id holds. */
    juce::File path (const juce::String& id, CacheKind) const;

    /** The file exists and is not empty. */
    bool has (const juce::String& id, CacheKind) const;

    juce::String readStamp (const juce::String& id, CacheKind) const;

    /** An empty stamp deletes the stamp file. */
    static bool writeStamp (const juce::File& audioFile, const juce::String& stamp);

    /** The file is cached, but older than updatedAt. */
    bool isStale (const juce::String& id, CacheKind, const juce::String& updatedAt) const;

    /** Blocks. Gives the cached file, fetching it unless it is there and fresh. Gives juce::File() when the download
        failed, ended early or was cancelled; an earlier file then stays. */
    juce::File download (const juce::String& id, CacheKind, const juce::String& url, int timeoutMs,
                         const juce::String& updatedAt) const;

    /** Deletes full files, least recently used first, until the audio fits the cap. Returns the bytes deleted. */
    juce::int64 trim() const { return trimSparing ({}); }

    /** Stamps a cached file that has no stamp and is not stale. */
    bool adoptStamp (const juce::String& id, CacheKind, const juce::String& updatedAt) const;

private:
    juce::int64 trimSparing (const juce::File& spared) const;

    juce::File folder;
    juce::int64 capBytes;
};
} // namespace tavrel
