#include "platform/NewFile.h"

#include "platform/windows/Win32.h"

#include <algorithm>
#include <sddl.h>

namespace tavrel
{
namespace
{
constexpr size_t largestWrite = 1 << 20;

// Windows refuses to move over a file that anyone has open, be it another instance reading it or a virus scanner.
constexpr int moveAttempts = 50;
constexpr int pauseBetweenAttemptsMs = 10;

class OpenFile final : public NewFile
{
public:
    explicit OpenFile (Handle opened) : handle (std::move (opened)) {}

    bool write (const void* data, size_t size) override
    {
        for (size_t done = 0; done < size;)
        {
            const auto wanted = static_cast<DWORD> (std::min (size - done, largestWrite));
            DWORD count = 0;

            if (! ::WriteFile (handle.get(), static_cast<const char*> (data) + done, wanted, &count, nullptr)
                || count == 0)
                return false;

            done += count;
        }

        return true;
    }

    bool flushToDisk() override { return ::FlushFileBuffers (handle.get()); }

private:
    const Handle handle;
};

struct LocalFreer
{
    void operator() (void* block) const { ::LocalFree (block); }
};

using LocalBlock = std::unique_ptr<void, LocalFreer>;

/** Empty on failure. The user is named outright, because an elevated process's files belong to the administrators. */
juce::String currentUserSid()
{
    HANDLE opened = nullptr;

    if (! ::OpenProcessToken (::GetCurrentProcess(), TOKEN_QUERY, &opened))
        return {};

    const Handle token (opened);

    struct
    {
        TOKEN_USER user;
        BYTE roomForSid[SECURITY_MAX_SID_SIZE];
    } information {};

    DWORD size = 0;
    LPWSTR text = nullptr;

    if (! ::GetTokenInformation (token.get(), TokenUser, &information, sizeof (information), &size)
        || ! ::ConvertSidToStringSidW (information.user.User.Sid, &text))
        return {};

    const LocalBlock owner (text);
    return text;
}

/** Full access for the current user, and nothing inherited from the folder. Null on failure. */
LocalBlock ownerOnlyDescriptor()
{
    const auto rules = "D:P(A;;FA;;;" + currentUserSid() + ")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ::ConvertStringSecurityDescriptorToSecurityDescriptorW (rules.toWideCharPointer(), SDDL_REVISION_1, &descriptor,
                                                            nullptr);
    return LocalBlock (descriptor);
}

bool move (const juce::File& from, const juce::File& to, DWORD flags)
{
    for (int attempt = 1; ! ::MoveFileExW (pathOf (from).c_str(), pathOf (to).c_str(), flags | MOVEFILE_WRITE_THROUGH);
         ++attempt)
    {
        const auto error = ::GetLastError();
        const auto mayBeInUse = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;

        if (! mayBeInUse || attempt == moveAttempts || to.isDirectory())
            return false;

        juce::Thread::sleep (pauseBetweenAttemptsMs);
    }

    return true;
}
} // namespace

std::unique_ptr<NewFile> NewFile::create (const juce::File& file, FileAccess access)
{
    const auto descriptor = access == FileAccess::ownerOnly ? ownerOnlyDescriptor() : nullptr;

    if (access == FileAccess::ownerOnly && descriptor == nullptr)
        return nullptr;

    SECURITY_ATTRIBUTES security { sizeof (security), descriptor.get(), FALSE };
    auto handle = ownFile (
        ::CreateFileW (pathOf (file).c_str(), GENERIC_WRITE, 0, &security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    return handle == nullptr ? nullptr : std::make_unique<OpenFile> (std::move (handle));
}

bool renameReplacing (const juce::File& from, const juce::File& to)
{
    return move (from, to, MOVEFILE_REPLACE_EXISTING);
}

bool renameUnlessTaken (const juce::File& from, const juce::File& to)
{
    return move (from, to, 0);
}
} // namespace tavrel
