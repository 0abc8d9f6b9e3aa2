/*
 * Keeps downloaded audio in one folder, with a small stamp file beside each audio file that tells
 * which state of the vocal it holds. A download hands out the cached file while it is fresh;
 * otherwise it fetches a new one, stamps it and then deletes full files that were not used lately
 * if the folder is over its cap. Freshness is compared in microseconds since 1970.
 */
#include "library/store/AudioCache.h"

#include "library/store/FileNames.h"
#include "platform/FileInfo.h"
#include "platform/IsoTime.h"
#include "platform/Values.h"
#include "platform/WholeFile.h"
#include "service/Api.h"

#include <juce_cryptography/juce_cryptography.h>

#include <algorithm>

namespace tavrel
{
namespace
{
constexpr int dateLength = 10;
// The length of YYYY-MM-DDTHH:MM:SS; a fraction of a second can only start after it.
constexpr int dateAndTimeLength = 19;
constexpr int microsecondDigits = 6;
constexpr juce::int64 microsecondsPerMs = 1000;

constexpr auto previewPrefix = "p_";
constexpr auto fullPrefix = "f_";
// HTTP statuses from here on report errors, and their body is not audio.
constexpr int firstErrorStatus = 400;

/** Dropping what a file name may not hold would give "a/b" the audio of "ab". Such an id goes by its digest, behind a
    sign that no other name has. */
juce::String fileStemFor (const juce::String& id)
{
    return legalFileStem (id) == id ? id : "#" + juce::SHA256 (id.toUTF8()).toHexString();
}

// Swaps ".audio" for ".stamp", so the search for "*.audio" in trimSparing does not count stamps.
juce::File stampFileOf (const juce::File& audioFile)
{
    return audioFile.withFileExtension ("stamp");
}

bool fetch (const juce::String& url, int timeoutMs, const juce::File& target)
{
    auto status = 0;
    const auto stream = Api::openStream (url, timeoutMs, &status);

    // A length that the server does not tell is -1 and passes here, which is why the loop below
    // counts the bytes as well.
    if (stream == nullptr || status >= firstErrorStatus || stream->getTotalLength() > AudioCache::maxDownloadBytes)
        return false;

    StagedFile staged (target);
    std::array<char, 16384> chunk;

    // A read gives 0 at the end and a negative number on an error. Both end the loop, and
    // isComplete then tells them apart.
    for (auto count = 0; (count = stream->read (chunk.data(), static_cast<int> (chunk.size()))) > 0;)
        if (staged.getSize() + count > AudioCache::maxDownloadBytes
            || ! staged.append (chunk.data(), static_cast<size_t> (count)))
            return false;

    // Replacing the target comes last, so a partial, empty or cancelled download never takes the
    // place of an earlier file.
    return stream->isComplete() && ! Api::isCancelled() && staged.getSize() > 0 && staged.replaceTarget();
}
} // namespace

juce::int64 parseStampTime (const juce::String& text)
{
    auto time = text.trim();

    if (time.length() < dateLength)
        return -1;

    // JUCE reads a fraction only when it has exactly three digits.
    auto microseconds = 0;

    // Cuts the fraction out and keeps it apart, leaving any time zone behind it in place. ".25" is
    // padded to "250000", so it counts 250000 microseconds; digits after the sixth are dropped.
    if (const auto point = time.indexOfAnyOf (".,", dateAndTimeLength); point >= 0)
    {
        const auto fraction = time.substring (point + 1).initialSectionContainingOnly ("0123456789");

        if (fraction.isEmpty())
            return -1;

        microseconds = fraction.substring (0, microsecondDigits).paddedRight ('0', microsecondDigits).getIntValue();
        time = time.replaceSection (point, 1 + fraction.length(), {});
    }

    const auto ms = timeFromIso8601 (time).toMilliseconds();
    // 0 milliseconds is taken as a failed parse unless the text itself names 1970.
    return ms == 0 && ! time.startsWith ("1970") ? -1 : ms * microsecondsPerMs + microseconds;
}

juce::File AudioCache::path (const juce::String& id, CacheKind kind) const
{
    return folder.getChildFile ((kind == CacheKind::full ? fullPrefix : previewPrefix) + fileStemFor (id) + ".audio");
}

bool AudioCache::has (const juce::String& id, CacheKind kind) const
{
    return fileInfo (path (id, kind)).value_or (FileInfo()).size > 0;
}

juce::String AudioCache::readStamp (const juce::String& id, CacheKind kind) const
{
    const auto content = readWholeFile (stampFileOf (path (id, kind)));
    return content ? textFromUtf8 ({ content->begin(), content->getSize() }).trim() : juce::String();
}

bool AudioCache::writeStamp (const juce::File& audioFile, const juce::String& stamp)
{
    const auto stampFile = stampFileOf (audioFile);
    // Line ends become "\n" first, so that an existing "\r\n" does not turn into "\r\r\n".
    const auto text = stamp.trim().replace ("\r\n", "\n").replace ("\n", "\r\n");

    // When writing fails, the old stamp is deleted and the result is still false; true without a
    // write means that an empty stamp was asked for.
    if (text.isNotEmpty() && writeWholeFile (stampFile, text))
        return true;

    // The stamp of earlier audio must not stay beside this one.
    return stampFile.deleteFile() && text.isEmpty();
}

bool AudioCache::isStale (const juce::String& id, CacheKind kind, const juce::String& updatedAt) const
{
    const auto updated = parseStampTime (updatedAt);

    // Without a readable time to compare with, a cached file counts as fresh.
    if (updated < 0)
        return false;

    const auto info = fileInfo (path (id, kind));

    if (! info || info->size == 0)
        return false;

    const auto stamp = readStamp (id, kind);
    // A file without a stamp goes by its modification time. A stamp that cannot be parsed gives
    // -1, which is below any valid time, so the file counts as stale.
    return (stamp.isEmpty() ? info->modifiedMs * microsecondsPerMs : parseStampTime (stamp)) < updated;
}

juce::File AudioCache::download (const juce::String& id, CacheKind kind, const juce::String& url, int timeoutMs,
                                 const juce::String& updatedAt) const
{
    const auto target = path (id, kind);

    if (has (id, kind) && ! isStale (id, kind, updatedAt))
    {
        // trimSparing orders files by access time, so a use is recorded here and does not depend
        // on the file system doing it.
        setAccessTime (target, juce::Time::getCurrentTime());
        return target;
    }

    if (! fetch (url, timeoutMs, target))
        return {};

    writeStamp (target, updatedAt);
    // Spares the new file, which the caller is about to get, even if it alone exceeds the cap.
    trimSparing (target);
    return target;
}

// The total includes previews and the spared file, but only other full files can be deleted, so
// the folder may stay above the cap.
juce::int64 AudioCache::trimSparing (const juce::File& spared) const
{
    std::vector<std::pair<juce::File, FileInfo>> fullFiles;
    juce::int64 total = 0;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*.audio"))
    {
        const auto file = entry.getFile();
        total += entry.getFileSize();

        if (file.getFileName().startsWith (fullPrefix) && file != spared)
            if (const auto info = fileInfo (file))
                fullFiles.emplace_back (file, *info);
    }

    std::ranges::sort (fullFiles, {}, [] (const auto& full) { return full.second.accessedMs; });
    juce::int64 deleted = 0;

    // With a cap of 100, a total of 130 and files of 20 each, two are deleted: 130 and 110 are
    // over, 90 is not. A file that cannot be deleted is passed over and the next one is tried.
    for (const auto& [file, info] : fullFiles)
    {
        if (total - deleted > capBytes && file.deleteFile())
        {
            deleted += info.size;
            stampFileOf (file).deleteFile();
        }
    }

    return deleted;
}

bool AudioCache::adoptStamp (const juce::String& id, CacheKind kind, const juce::String& updatedAt) const
{
    const auto file = path (id, kind);

    // The checks run from left to right, and the stamp is written only if all hold. With no stamp
    // there, isStale goes by the modification time.
    return parseStampTime (updatedAt) >= 0 && has (id, kind) && ! stampFileOf (file).exists()
           && ! isStale (id, kind, updatedAt) && writeStamp (file, updatedAt);
}
} // namespace tavrel
