/*
 * Puts a clip into a folder as a WAV file and hands back the earlier file when the same render is
 * asked for again. A hash of the render is looked up in the index. A hit ends there; a miss yields
 * a free name, under which the clip is written before the index learns of it, so a failed write
 * leaves no entry.
 */
#include "library/store/Export.h"

#include "library/store/RendersIndex.h"
#include "library/store/SaveLock.h"
#include "platform/AsciiCase.h"

#include <juce_cryptography/juce_cryptography.h>

namespace tavrel
{
namespace
{
constexpr int renderKeyLength = 32;
} // namespace

juce::String dragFileName (const Vocal& vocal, const ProjectState& state)
{
    auto name = ascii::trimSpaces (vocal.displayCode());

    if (name.isEmpty())
        name = RendersIndex::namelessStem;

    if (state.key)
        name << " - " << keyName (*state.key);

    // A negative number brings its own sign: 3 gives " +3" and -2 gives " -2".
    if (const auto semitones = state.settings.semitones; ! state.fitToKey && semitones != 0)
        name << (semitones > 0 ? " +" : " ") << semitones;

    return name;
}

juce::String renderKey (const Vocal& vocal, const Clip& clip)
{
    juce::StringArray parts { vocal.id, clip.sourcePath, juce::String (clip.settingsHash),
                              juce::String (clip.sampleRate, 1), juce::String (clip.buffer.getNumSamples()) };

    if (! vocal.mine)
        parts.add (clip.sourceStamp);

    // Without the separator, "12" and "3" would hash the same as "1" and "23".
    return juce::SHA256 (parts.joinIntoString ("|").toUTF8()).toHexString().substring (0, renderKeyLength);
}

juce::File exportClip (const Clip& clip, const Vocal& vocal, const ProjectState& state, const juce::File& folder,
                       const juce::File& indexFile)
{
    const auto key = renderKey (vocal, clip);

    // Held until the return, as another process could otherwise take the free name between the
    // look-up and the write.
    const SaveLock lock (indexFile);
    RendersIndex index (indexFile);
    const auto place = index.findOrName (key, folder, dragFileName (vocal, state));

    if (place.reused)
        return place.file;

    if (! clip.writeWav (place.file))
        return {};

    index.addAndSave (key, place.file);
    return place.file;
}
} // namespace tavrel
