#include "platform/WholeFile.h"

#include "platform/NewFile.h"

namespace tavrel
{
namespace
{
constexpr int copyChunkBytes = 64 * 1024;

constexpr auto stagingExtension = ".part";

// A save that is alive writes at least this often: downloads give up after a minute without data.
constexpr int abandonedAfterMinutes = 60;

// Not derived from the target's name, which may already be as long as the file system allows.
juce::File stagingFileFor (const juce::File& target)
{
    return target == juce::File() ? target : target.getSiblingFile ("." + juce::Uuid().toString() + stagingExtension);
}

bool isStagingFile (const juce::File& file)
{
    const auto name = file.getFileName();
    const auto uuid = name.substring (1, name.length() - juce::String (stagingExtension).length());
    return name.startsWithChar ('.') && name.endsWith (stagingExtension) && uuid.length() == 32
           && uuid.containsOnly ("0123456789abcdef");
}

/** A process that was killed while saving left its content behind, which nobody else would ever delete. */
void removeAbandonedStagingFiles (const juce::File& folder)
{
    const auto cutOff = juce::Time::getCurrentTime() - juce::RelativeTime::minutes (abandonedAfterMinutes);

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, juce::String ("*") + stagingExtension))
        if (isStagingFile (entry.getFile()) && entry.getModificationTime() < cutOff)
            entry.getFile().deleteFile();
}
} // namespace

StagedFile::StagedFile (const juce::File& targetFile, FileAccess access)
    : target (targetFile), staging (stagingFileFor (target))
{
    if (target == juce::File())
        return;

    // The result is no guide: it is a failure when another thread made the folder a moment earlier.
    target.getParentDirectory().createDirectory();
    removeAbandonedStagingFiles (target.getParentDirectory());

    output = NewFile::create (staging, access);
    intact = output != nullptr;
}

StagedFile::~StagedFile()
{
    output.reset();
    staging.deleteFile();
}

bool StagedFile::append (const void* data, size_t count)
{
    intact = intact && output != nullptr && output->write (data, count);
    size += static_cast<juce::int64> (count);
    return intact;
}

bool StagedFile::append (juce::InputStream& source)
{
    const juce::HeapBlock<char> chunk (copyChunkBytes);

    while (intact)
    {
        const auto count = source.read (chunk, copyChunkBytes);

        if (count <= 0)
            break;

        append (chunk, static_cast<size_t> (count));
    }

    return intact;
}

bool StagedFile::replaceTarget()
{
    return finish() && renameReplacing (staging, target);
}

bool StagedFile::createAs (const juce::File& file)
{
    return finish() && renameUnlessTaken (staging, file);
}

bool StagedFile::finish()
{
    if (const auto finished = std::move (output))
        intact = intact && finished->flushToDisk();

    return intact;
}

bool writeWholeFile (const juce::File& file, const void* data, size_t size, FileAccess access)
{
    StagedFile staged (file, access);
    return staged.append (data, size) && staged.replaceTarget();
}

bool writeWholeFile (const juce::File& file, const juce::String& text)
{
    return writeWholeFile (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

std::optional<juce::MemoryBlock> readWholeFile (const juce::File& file)
{
    if (! file.existsAsFile())
        return std::nullopt;

    juce::FileInputStream input (file);

    if (! input.openedOk())
        return std::nullopt;

    // Reads to the end of the file that was opened: the size under its name changes when another writer replaces it.
    juce::MemoryBlock content (static_cast<size_t> (input.getTotalLength()) + 1);
    size_t size = 0;

    for (int count = 1; count > 0; size += static_cast<size_t> (count))
    {
        if (size == content.getSize())
            content.setSize (2 * size);

        const auto room = std::min<size_t> (content.getSize() - size, copyChunkBytes);
        count = std::max (0, input.read (content.begin() + size, static_cast<int> (room)));
    }

    content.setSize (size);
    return input.getStatus().wasOk() ? std::optional (std::move (content)) : std::nullopt;
}
} // namespace tavrel
