/*
 * Gives the disk room for 0, 10 and 99 bytes while 100 are written, so the last attempt falls
 * short by a single byte. Each must fail, keep the old text and leave no partial file beside it.
 */
#include "support/FullDisk.h"

#include "platform/WholeFile.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
TEST (WholeFile, AShortWriteFailsAndKeepsTheOldFile)
{
    const auto file = scratch ("data.json");
    ASSERT_TRUE (writeWholeFile (file, "the old text"));

    for (const rlim_t room : { 0, 10, 99 })
    {
        const FullDisk disk (room);
        EXPECT_FALSE (writeWholeFile (file, juce::String::repeatedString ("x", 100))) << room;
    }

    EXPECT_EQ (file.loadFileAsString(), "the old text");
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}
} // namespace tavrel::test
