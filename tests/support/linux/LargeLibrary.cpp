/*
 * Writes the files that an instance finds when it starts: a catalogue, a cached preview and its
 * stamp for each vocal, an account and a token. One loop makes the vocals and marks the owned ones
 * both in the profile and at the service, so that the two agree. Any write that fails ends in an
 * exception, so no test runs on half a library.
 */
#include "support/linux/LargeLibrary.h"

#include "audio/render/Peaks.h"
#include "library/model/Vocal.h"
#include "library/store/AudioCache.h"
#include "platform/Folders.h"
#include "platform/Json.h"
#include "service/Account.h"
#include "service/Credentials.h"
#include "support/Sound.h"

namespace tavrel::test
{
namespace
{
constexpr auto updatedAt = "2024-05-01T12:30:45.123456Z";

Vocal makeVocal (int index, juce::Random& random)
{
    static constexpr std::array firstWords { "Amber", "Hollow", "Velvet", "Distant", "Golden", "Quiet", "Broken" };
    static constexpr std::array secondWords { "Morning", "River", "Promise", "Lantern", "Echo" };

    // Seven first words and five second ones give 35 pairs before they repeat: vocals 1 and 36 are
    // both "Hollow River", told apart by the random number, if at all.
    Vocal vocal { .id = largeLibraryId (index),
                  .name = juce::String (firstWords[static_cast<size_t> (index) % firstWords.size()]) + " "
                          + secondWords[static_cast<size_t> (index) % secondWords.size()] + " "
                          + juce::String (random.nextInt (1000)),
                  .key = Key { random.nextInt (numPitchClasses), random.nextBool() ? KeyMode::minor : KeyMode::major },
                  .bpm = 70.0 + random.nextInt (80),
                  .duration = 3.0 + random.nextInt (100) / 10.0,
                  .hasPreview = true,
                  .updatedAt = updatedAt,
                  .catalogNumber = index + 1 };

    for (int i = 0; i < numPeaks; ++i)
        vocal.peaks.push_back (static_cast<float> (random.nextInt (1001)) / 1000.0f);

    return vocal;
}

void require (bool wasWritten)
{
    if (! wasWritten)
        throw std::runtime_error ("The data folder could not be written");
}
} // namespace

juce::String largeLibraryId (int index)
{
    // Multiplying by an odd number modulo 2^32 never maps two indices to the same value, so ids
    // are unique but not in the order of the indices: 0 gives vocal-00000000, 1 gives
    // vocal-9e3779b1 and 2 gives vocal-3c6ef362.
    return "vocal-"
           + juce::String::toHexString (static_cast<juce::uint32> (index) * 2'654'435'761u).paddedLeft ('0', 8);
}

void replaceCachedPreview (const juce::String& id, const juce::MemoryBlock& audioFile)
{
    // Not the whole-file write, which would wait for the disk thousands of times.
    const auto file = AudioCache (cacheFolder()).path (id, CacheKind::preview);
    // Appending would add to an older preview, so that goes first. Deleting a file that does not
    // exist counts as success.
    require (file.deleteFile() && file.appendData (audioFile.getData(), audioFile.getSize()));
}

void writeLargeLibrary (standin::Server& service, int numVocals)
{
    require (dataFolder().deleteRecursively() && cacheFolder().createDirectory());

    constexpr Vowel blip { .seconds = 0.05, .sampleRate = 8000.0 };
    // Encoded once for all vocals: 0.05 s at 8000 Hz is only 400 samples.
    const auto preview = encode (sing (blip), blip.sampleRate);
    const AudioCache cache (cacheFolder());

    // A fixed seed, so every run gets the same names, keys and peaks.
    juce::Random random (1);
    juce::Array<juce::var> vocals;
    Account::Profile profile;

    for (int index = 0; index < numVocals; ++index)
    {
        const auto vocal = makeVocal (index, random);
        vocals.add (vocal.toVar());

        replaceCachedPreview (vocal.id, preview);
        require (cache.path (vocal.id, CacheKind::preview).withFileExtension ("stamp").appendText (updatedAt));

        if (index % 5 == 0)
        {
            profile.owned.insert (vocal.id);
            service.setOwned (vocal.id, true);
        }
    }

    require (writeJsonFile (dataFolder().getChildFile ("catalog.json"),
                            jsonObject ({ { "catalog_version", service.getCatalogVersion() }, { "vocals", vocals } })));
    require (writeJsonFile (dataFolder().getChildFile ("account.json"), profile.toVar()));
    require (Credentials::setToken (service.issueToken()));
}
} // namespace tavrel::test
