#include "platform/Launcher.h"

#include "support/Sandbox.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace tavrel::test
{
namespace
{
/** Puts an xdg-open on the PATH that notes its arguments and then stays, as a browser does, until the test is over. */
class Launcher : public testing::Test
{
protected:
    Launcher()
    {
        const auto program = scratch ("bin/xdg-open");
        program.replaceWithText ("#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\nwhile [ -e \"$0\" ]; do sleep 0.05; done\n",
                                 false, false, "\n");
        program.setExecutePermission (true);
        setEnvironmentVariable ("PATH", program.getParentDirectory().getFullPathName() + ":" + pathBefore);
    }

    ~Launcher() override { setEnvironmentVariable ("PATH", pathBefore); }

    /** The number of arguments and the first of them, for each start since the last call. */
    juce::String takeStarts() const
    {
        EXPECT_TRUE (blockUntil ([this] { return log.loadFileAsString().endsWithChar ('\n'); }));
        const auto starts = log.loadFileAsString().trimEnd();
        log.deleteFile();
        return starts;
    }

    const juce::String pathBefore = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    const juce::File log = scratch ("bin/xdg-open.log");
};

TEST_F (Launcher, OpensOnlyWebAddressesAndAsOneArgument)
{
    for (const auto* refused : { "file:///etc/passwd", "/bin/true", "--help", "" })
        openInBrowser (refused);

    openInBrowser ("https://a.example/$(id);x?y='1'&z=\"a b\"");
    EXPECT_EQ (takeStarts(), "1 https://a.example/$(id);x?y='1'&z=%22a%20b%22");
}

TEST_F (Launcher, ShowsTheFolderAndNeverTheFile)
{
    const auto file = scratch ("$(id) `id` \"takes\"/run-me.sh");
    const auto folder = file.getParentDirectory();
    file.create();

    showInFileManager ({});

    for (const auto& shown : { file, folder })
    {
        showInFileManager (shown);
        EXPECT_EQ (takeStarts(), "1 " + folder.getFullPathName());
    }
}

TEST_F (Launcher, LeavesTheHostNoChildToReap)
{
    openInBrowser ("https://a.example");
    takeStarts();

    EXPECT_EQ (::waitpid (-1, nullptr, WNOHANG), -1);
}
} // namespace
} // namespace tavrel::test
