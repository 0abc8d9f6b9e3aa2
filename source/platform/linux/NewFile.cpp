#include "platform/NewFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tavrel
{
namespace
{
class Descriptor final : public NewFile
{
public:
    explicit Descriptor (int opened) : descriptor (opened) {}
    ~Descriptor() override { ::close (descriptor); }

    bool write (const void* data, size_t size) override
    {
        for (size_t done = 0; done < size;)
        {
            const auto count = ::write (descriptor, static_cast<const char*> (data) + done, size - done);

            if (count > 0)
                done += static_cast<size_t> (count);
            else if (count == 0 || errno != EINTR)
                return false;
        }

        return true;
    }

    bool flushToDisk() override { return ::fdatasync (descriptor) == 0; }

private:
    const int descriptor;
};

const char* pathOf (const juce::File& file)
{
    return file.getFullPathName().toRawUTF8();
}
} // namespace

std::unique_ptr<NewFile> NewFile::create (const juce::File& file, FileAccess access)
{
    const mode_t mode = access == FileAccess::ownerOnly ? 0600 : 0666;
    const auto descriptor = ::open (pathOf (file), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    return descriptor < 0 ? nullptr : std::make_unique<Descriptor> (descriptor);
}

bool renameReplacing (const juce::File& from, const juce::File& to)
{
    return ::rename (pathOf (from), pathOf (to)) == 0;
}

bool renameUnlessTaken (const juce::File& from, const juce::File& to)
{
    if (::renameat2 (AT_FDCWD, pathOf (from), AT_FDCWD, pathOf (to), RENAME_NOREPLACE) == 0)
        return true;

    // Network file systems refuse the flag, but a hard link is just as exclusive.
    return errno == EINVAL && ::link (pathOf (from), pathOf (to)) == 0;
}
} // namespace tavrel
