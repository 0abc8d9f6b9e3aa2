/*
 * Keeps two lists of shared, read-only audio under text keys made from path and stamp, with the
 * oldest entry in front. A mutex guards both lists but is not held while a file is decoded.
 * Reading a source moves it to the back, whereas finding a clip leaves the order alone, so clips
 * leave in the order they were added.
 */
#include "audio/render/RenderCache.h"

#include "audio/render/FileStamp.h"
#include "platform/Folders.h"

#include <algorithm>

namespace tavrel
{
namespace
{
constexpr size_t maxSources = 24;
constexpr size_t maxClips = 20;

juce::String textOf (const SourceKey& source)
{
    return source.path + "|" + source.stamp;
}

juce::String clipKey (const SourceKey& source, int settingsHash, double sampleRate)
{
    return textOf (source) + "|" + juce::String (settingsHash) + "|" + juce::String (sampleRate, 1);
}

template <typename Entries>
auto findEntry (Entries& entries, const juce::String& key)
{
    return std::ranges::find (entries, key, &Entries::value_type::first);
}

template <typename Entries>
void append (Entries& entries, typename Entries::value_type entry, size_t limit)
{
    // An entry with the same key goes first, so a key occurs once. This happens when two threads
    // miss the same source and both decode it.
    entries.remove_if ([&] (const auto& other) { return other.first == entry.first; });
    entries.push_back (std::move (entry));

    if (entries.size() > limit)
        entries.pop_front();
}
} // namespace

SourceKey SourceKey::of (const juce::String& path)
{
    return { path, fileStamp (fileAt (path)) };
}

std::shared_ptr<const SourceAudio> RenderCache::getSource (const SourceKey& key, const juce::String& vocalId)
{
    std::unique_lock lock (mutex);

    if (const auto found = findEntry (sources, textOf (key)); found != sources.end())
    {
        // Splicing moves the list node itself, so found stays valid.
        sources.splice (sources.end(), sources, found);
        return found->second;
    }

    // Decoding is slow, and other threads can use the cache meanwhile.
    lock.unlock();
    const std::shared_ptr<const SourceAudio> source = SourceAudio::load (fileAt (key.path), vocalId);
    lock.lock();

    if (source != nullptr)
        append (sources, { textOf (key), source }, maxSources);

    return source;
}

std::shared_ptr<const Clip> RenderCache::findClip (const SourceKey& source, int settingsHash, double sampleRate) const
{
    const std::scoped_lock lock (mutex);
    const auto found = findEntry (clips, clipKey (source, settingsHash, sampleRate));
    return found == clips.end() ? nullptr : found->second;
}

void RenderCache::addClip (std::shared_ptr<const Clip> clip)
{
    // Made before the clip is moved from. It must match the key that findClip builds from the same
    // path, stamp, hash and rate.
    const auto key = clipKey ({ clip->sourcePath, clip->sourceStamp }, clip->settingsHash, clip->sampleRate);

    const std::scoped_lock lock (mutex);
    append (clips, { key, std::move (clip) }, maxClips);
}
} // namespace tavrel
