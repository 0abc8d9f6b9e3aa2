#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <string>
#include <windows.h>

namespace tavrel
{
struct HandleCloser
{
    void operator() (HANDLE handle) const { ::CloseHandle (handle); }
};

using Handle = std::unique_ptr<void, HandleCloser>;

/** Null for the value that CreateFile fails with. */
inline Handle ownFile (HANDLE opened)
{
    return Handle (opened == INVALID_HANDLE_VALUE ? nullptr : opened);
}

/** A copy: converting to UTF-16 writes to the string, and the file may be in use on another thread. */
inline std::wstring pathOf (const juce::File& file)
{
    return juce::String (file.getFullPathName()).toWideCharPointer();
}
} // namespace tavrel
