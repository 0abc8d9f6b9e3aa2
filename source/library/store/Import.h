#pragma once

#include "library/store/ImportReport.h"

#include <juce_core/juce_core.h>

#include <functional>

/** The user's own recordings, as files in the Mine folder. Any thread but the audio thread; imports block. */
namespace tavrel
{
inline constexpr auto importWildcard = "*.wav;*.wave;*.aif;*.aiff;*.mp3;*.flac";

bool hasImportableExtension (const juce::File&);

/** The extensions of importWildcard, without their dots. */
juce::StringArray importableExtensions();

/** Asked often during an import, which ends early once it says true. May be empty. */
using ShouldStop = std::function<bool()>;

struct ImportResult
{
    std::vector<Vocal> vocals;
    ImportReport report;
};

/** A whole import: expandPaths, then each file copied under a free name and described. Several may run at once. */
ImportResult importFiles (const juce::Array<juce::File>& filesAndFolders, const juce::File& mineFolder,
                          const ShouldStop& = {});

/** The files to import, with each folder replaced by the recordings below it. */
juce::Array<juce::File> expandPaths (const juce::Array<juce::File>& filesAndFolders, ImportReport&,
                                     const ShouldStop& = {});

/** The key that an own recording's name spells, or else its file name. The name is the one that the user gave: the
    copy's file name has lost what a file name may not hold, such as the sharp of "Hook F# MINOR". */
std::optional<Key> keyFromNames (const Vocal&);

/** Deletes a removed recording's audio, but never a file outside the Mine folder or one that a remaining recording
   uses. Call it after the save: another instance may have removed it first and given its file's name to a new
   recording. */
bool deleteRecordingFile (const Vocal& removed, const std::vector<Vocal>& remaining, const juce::File& mineFolder);
} // namespace tavrel
