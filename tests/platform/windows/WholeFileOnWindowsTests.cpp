/*
 * Checks what replacing a file means under Windows' own rules: its access list must not pass from
 * the old file to an owner-only one, and an open reader can hold up the replacement. A reader that
 * stays makes the write fail with the old text kept, while one that soon leaves is waited for.
 */
#include "platform/FileInfo.h"
#include "platform/WholeFile.h"
#include "platform/windows/Win32.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <sddl.h>
#include <thread>

namespace tavrel::test
{
namespace
{
/** The file's access list in Windows' own notation, where "WD" is everyone. */
std::string accessListOf (const juce::File& file)
{
    // The system fills this buffer with a SECURITY_DESCRIPTOR, hence the alignment. A descriptor
    // of more than 4096 bytes makes the call fail, which ends in the exception below.
    alignas (SECURITY_DESCRIPTOR) char descriptor[4096] {};
    DWORD size = 0;
    char* text = nullptr;

    if (! ::GetFileSecurityW (pathOf (file).c_str(), DACL_SECURITY_INFORMATION, descriptor, sizeof (descriptor), &size)
        || ! ::ConvertSecurityDescriptorToStringSecurityDescriptorA (descriptor, SDDL_REVISION_1,
                                                                     DACL_SECURITY_INFORMATION, &text, nullptr))
        throw std::runtime_error ("the access list cannot be read");

    // The text belongs to the system's local heap, so it is copied before LocalFree releases it.
    const std::string list (text);
    ::LocalFree (text);
    return list;
}

TEST (WholeFileOnWindows, AnOwnerOnlyFileIsClosedToOthersEvenWhenItReplacesAPublicOne)
{
    const auto file = scratch ("secret");
    ASSERT_TRUE (writeWholeFile (file, "public"));
    // Taken while the file is still public, as the list that the replacement must not end up with.
    const auto standardList = accessListOf (file);

    ASSERT_TRUE (writeWholeFile (file, "secret", 6, FileAccess::ownerOnly));
    EXPECT_NE (accessListOf (file), standardList);
    // An entry in this notation ends with its account and a bracket, so this finds an entry for
    // everyone and no chance WD elsewhere.
    EXPECT_THAT (accessListOf (file), testing::Not (testing::HasSubstr (";WD)")));
    EXPECT_EQ (file.loadFileAsString(), "secret");
}

TEST (WholeFileOnWindows, AReaderThatStaysFailsTheWriteAndKeepsTheOldFile)
{
    const auto file = scratch ("held.json");
    ASSERT_TRUE (writeWholeFile (file, "old"));
    // Stays open until the end of the test, so waiting cannot help the write.
    const juce::FileInputStream reader (file);

    EXPECT_FALSE (writeWholeFile (file, "new"));
    EXPECT_EQ (file.loadFileAsString(), "old");
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_TRUE (setAccessTime (file, juce::Time::getCurrentTime()));
}

TEST (WholeFileOnWindows, APassingReaderIsWaitedFor)
{
    const auto file = scratch ("read.json");
    ASSERT_TRUE (writeWholeFile (file, "old"));

    // On a busy machine the reader may overstay, so one success in several rounds is enough.
    for (int round = 0; round < 10 && file.loadFileAsString() == "old"; ++round)
    {
        // The stream is opened in the capture, on this thread, so the file is already held when
        // the write begins. The jthread joins at the end of each round, so the reader has gone
        // before the loop looks at the file again.
        const std::jthread reader (
            [stream = file.createInputStream()]() mutable
            {
                juce::Thread::sleep (150);
                stream.reset();
            });

        // The result is left aside, since a round may fail; the file's text decides whether
        // another follows.
        writeWholeFile (file, "new");
    }

    EXPECT_EQ (file.loadFileAsString(), "new");
}
} // namespace
} // namespace tavrel::test
