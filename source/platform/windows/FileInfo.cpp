#include "platform/FileInfo.h"

#include "platform/windows/Win32.h"

namespace tavrel
{
namespace
{
constexpr juce::int64 ticksPerMs = 10'000;
constexpr juce::int64 msFrom1601To1970 = 11'644'473'600'000;

juce::int64 join (DWORD high, DWORD low)
{
    return static_cast<juce::int64> (juce::uint64 { high } << 32 | low);
}

juce::int64 toMilliseconds (const FILETIME& time)
{
    return join (time.dwHighDateTime, time.dwLowDateTime) / ticksPerMs - msFrom1601To1970;
}

FILETIME toFileTime (juce::Time time)
{
    const auto ticks = static_cast<juce::uint64> ((time.toMilliseconds() + msFrom1601To1970) * ticksPerMs);
    return { static_cast<DWORD> (ticks), static_cast<DWORD> (ticks >> 32) };
}
} // namespace

std::optional<FileInfo> fileInfo (const juce::File& file)
{
    WIN32_FILE_ATTRIBUTE_DATA data {};

    if (! ::GetFileAttributesExW (pathOf (file).c_str(), GetFileExInfoStandard, &data)
        || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;

    return FileInfo { join (data.nFileSizeHigh, data.nFileSizeLow), toMilliseconds (data.ftLastWriteTime),
                      toMilliseconds (data.ftLastAccessTime) };
}

bool setAccessTime (const juce::File& file, juce::Time time)
{
    // Asks for the attributes alone, which works while another thread is reading the file.
    const auto handle = ownFile (::CreateFileW (pathOf (file).c_str(), FILE_WRITE_ATTRIBUTES,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    const auto accessed = toFileTime (time);
    return handle != nullptr && ::SetFileTime (handle.get(), nullptr, &accessed, nullptr);
}
} // namespace tavrel
