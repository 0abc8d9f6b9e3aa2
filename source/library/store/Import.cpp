/*
 * Brings audio files from anywhere on disk into one folder as the user's own recordings, and
 * deletes them from there again. An import first expands folders into a sorted, limited list of
 * files, then takes each through checks that run from cheap to costly: type, size, length,
 * decoding and finally the copy. A file that fails one is counted in the report under a single
 * reason and the import goes on with the next. The stop callback is asked between files and
 * between directory entries.
 */
#include "library/store/Import.h"

#include "audio/render/Peaks.h"
#include "audio/render/SourceAudio.h"
#include "library/store/FileNames.h"
#include "platform/AsciiCase.h"
#include "platform/Folders.h"
#include "platform/WholeFile.h"

#include <algorithm>

namespace tavrel
{
namespace
{
constexpr int maxFilesAtATime = 500;
constexpr juce::int64 maxFileBytes = 200 * 1024 * 1024;

// A little over the 30 seconds that the user is told, since an encoder may pad a file.
constexpr double maxSeconds = 30.05;

constexpr int maxNumberedNames = 99999;
constexpr int idDigits = 12;

// The callback is tested first, because calling an empty std::function throws.
bool stopped (const ShouldStop& shouldStop)
{
    return shouldStop && shouldStop();
}

juce::Array<juce::File> recordingsBelow (const juce::File& folder, const ShouldStop& shouldStop)
{
    juce::Array<juce::File> found;

    // Everything is listed: a wildcard would heed case on Linux, and would leave no chance to stop between matches.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::noCycles))
    {
        // A listing cut short is dropped whole, so half a folder is never taken for all of it.
        if (stopped (shouldStop))
            return {};

        const auto file = entry.getFile();

        // A folder may itself be called "takes.wav", hence the directory test. Names with a
        // leading dot are hidden files, such as the "._take.wav" companions that macOS leaves on
        // foreign volumes.
        if (! entry.isDirectory() && hasImportableExtension (file) && ! file.getFileName().startsWithChar ('.'))
            found.add (file);
    }

    // By the host's locale, "idea.wav" would follow "Zed.wav" under Turkish rules, where "i" raises to "İ".
    std::stable_sort (found.begin(), found.end(),
                      [] (const juce::File& a, const juce::File& b)
                      { return ascii::compareIgnoreCase (a.getFullPathName(), b.getFullPathName()) < 0; });
    return found;
}

/** Gives juce::File() when the copy failed. The name is claimed in one step, as another import may want it too. */
juce::File copyUnderFreeName (const juce::File& source, const juce::File& folder)
{
    auto stem = ascii::trimSpaces (legalFileStem (source.getFileNameWithoutExtension()));

    if (stem.isEmpty())
        stem = "My vocal";

    const auto named = [&] (int number) { return numberedFile (folder, stem, number, source.getFileExtension()); };

    juce::FileInputStream input (source);
    StagedFile copy (named (1));

    // Comparing the sizes catches a copy that came out shorter or longer than its source.
    if (! input.openedOk() || ! copy.append (input) || copy.getSize() != source.getSize())
        return {};

    // With "take.wav" and "take 2.wav" already there, the first two attempts fail and the third
    // creates "take 3.wav".
    for (auto number = 1; number <= maxNumberedNames; ++number)
    {
        const auto target = named (number);

        if (copy.createAs (target))
            return target;

        // A failure with nothing at the target has another cause than a taken name, so further
        // numbers would not help. The link is asked about separately, since exists() follows it
        // and says false when it dangles.
        if (! target.exists() && ! target.isSymbolicLink())
            break;
    }

    return {};
}

// Name and key come from the source, not the copy, whose file name may have been cut, stripped or
// numbered. So "my_take.wav" is named "my take" even when its copy is "my_take 2.wav".
Vocal describe (const juce::File& source, const juce::File& copy, const SourceAudio& audio)
{
    Vocal vocal;
    vocal.id = "mine-" + juce::Uuid().toString().substring (0, idDigits);
    vocal.name = ascii::trimSpaces (source.getFileNameWithoutExtension().replaceCharacter ('_', ' '));
    vocal.mine = true;
    vocal.localPath = copy.getFullPathName();
    vocal.duration = audio.buffer.getNumSamples() / audio.sampleRate;
    vocal.peaks = peaksOf (audio.buffer);
    vocal.updatedAt = juce::Time::getCurrentTime().toISO8601 (true);
    vocal.key = keyFromFileName (source.getFileName());
    vocal.keyOrigin = vocal.key ? KeyOrigin::name : KeyOrigin::none;
    return vocal;
}

/** Copies the file under a free name and describes it, or counts in the report why not. */
std::optional<Vocal> importOne (const juce::File& source, const juce::File& mineFolder, ImportReport& report)
{
    // The nullopt converts to the empty result of importOne, so one return both counts the file
    // and leaves it out.
    const auto skip = [] (int& count)
    {
        ++count;
        return std::nullopt;
    };

    if (! source.existsAsFile() || ! hasImportableExtension (source))
        return skip (report.wrongType);

    if (source.getSize() > maxFileBytes)
        return skip (report.tooBig);

    // A pipe has no size either, and opening one would wait for ever.
    const auto info = source.getSize() > 0 ? SourceAudio::probe (source) : std::nullopt;

    // Judged from the probe, before the file is loaded or copied: 30.04 seconds pass, 30.06 do
    // not.
    if (info && info->getSeconds() > maxSeconds)
        return skip (report.tooLong);

    const auto audio = info ? SourceAudio::load (source) : nullptr;
    // The copy comes last, so that a file refused by an earlier check leaves nothing in the
    // folder. A failed probe, load or copy all end in the same empty File and count as unreadable.
    const auto copy = audio != nullptr ? copyUnderFreeName (source, mineFolder) : juce::File();

    if (copy == juce::File())
        return skip (report.unreadable);

    const auto vocal = describe (source, copy, *audio);
    report.added.push_back ({ vocal.id, vocal.name, vocal.key, vocal.keyOrigin });
    return vocal;
}
} // namespace

bool hasImportableExtension (const juce::File& file)
{
    // Dropping the asterisks turns "*.wav;*.wave" into ".wav;.wave", the list form that
    // hasFileExtension reads.
    return ascii::hasFileExtension (file, juce::String (importWildcard).removeCharacters ("*"));
}

juce::StringArray importableExtensions()
{
    return juce::StringArray::fromTokens (juce::String (importWildcard).removeCharacters ("*."), ";", {});
}

ImportResult importFiles (const juce::Array<juce::File>& filesAndFolders, const juce::File& mineFolder,
                          const ShouldStop& shouldStop)
{
    ImportResult result;

    for (const auto& source : expandPaths (filesAndFolders, result.report, shouldStop))
    {
        // What was imported before a stop stays in the result, since those copies already lie in
        // the folder.
        if (stopped (shouldStop))
            break;

        if (auto vocal = importOne (source, mineFolder, result.report))
            result.vocals.push_back (std::move (*vocal));
    }

    return result;
}

juce::Array<juce::File> expandPaths (const juce::Array<juce::File>& filesAndFolders, ImportReport& report,
                                     const ShouldStop& shouldStop)
{
    juce::Array<juce::File> paths;

    for (const auto& given : filesAndFolders)
    {
        // A file of the wrong type is counted only when it was given by itself. Those inside a
        // folder are passed over silently, and a path where nothing exists is ignored.
        if (given.isDirectory())
            paths.addArray (recordingsBelow (given, shouldStop));
        else if (given.existsAsFile() && hasImportableExtension (given))
            paths.add (given);
        else if (given.existsAsFile())
            ++report.wrongType;
    }

    // The limit holds for all given paths together: of 503 files the last 3 are dropped and
    // counted, while 20 files give an excess of 0.
    const auto excess = std::max (0, paths.size() - maxFilesAtATime);
    report.overLimit += excess;
    paths.removeLast (excess);
    return paths;
}

std::optional<Key> keyFromNames (const Vocal& vocal)
{
    const auto key = keyFromFileName (vocal.name);
    return key ? key : keyFromFileName (fileAt (vocal.localPath).getFileName());
}

bool deleteRecordingFile (const Vocal& removed, const std::vector<Vocal>& remaining, const juce::File& mineFolder)
{
    const auto file = fileAt (removed.localPath);
    const auto usesFile = [&] (const Vocal& vocal) { return vocal.mine && fileAt (vocal.localPath) == file; };

    // Only files directly in the folder qualify, not those in a subfolder. deleteFile also reports
    // success where nothing exists, so existsAsFile goes first and true means that a file really
    // went.
    return removed.mine && file.getParentDirectory() == mineFolder && std::ranges::none_of (remaining, usesFile)
           && file.existsAsFile() && file.deleteFile();
}
} // namespace tavrel
