#include "platform/FileInfo.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace tavrel
{
namespace
{
constexpr long nanosecondsPerMs = 1'000'000;

juce::int64 toMilliseconds (const timespec& time)
{
    return static_cast<juce::int64> (time.tv_sec) * 1000 + time.tv_nsec / nanosecondsPerMs;
}
} // namespace

std::optional<FileInfo> fileInfo (const juce::File& file)
{
    struct stat status = {};

    if (::stat (file.getFullPathName().toRawUTF8(), &status) != 0 || S_ISDIR (status.st_mode))
        return std::nullopt;

    return FileInfo { status.st_size, toMilliseconds (status.st_mtim), toMilliseconds (status.st_atim) };
}

bool setAccessTime (const juce::File& file, juce::Time time)
{
    const auto ms = time.toMilliseconds();
    const timespec times[] { { ms / 1000, ms % 1000 * nanosecondsPerMs }, { 0, UTIME_OMIT } };
    return ::utimensat (AT_FDCWD, file.getFullPathName().toRawUTF8(), times, 0) == 0;
}
} // namespace tavrel
