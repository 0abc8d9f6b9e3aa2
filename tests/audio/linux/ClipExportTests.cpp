/*
 * Exports a clip while the disk is simulated as full and checks that the export reports failure
 * and keeps the earlier file.
 */
#include "audio/engine/Clip.h"
#include "platform/WholeFile.h"
#include "support/FullDisk.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
TEST (ClipExport, AFullDiskFailsAndLeavesTheOldFile)
{
    const Clip clip { .buffer = sing ({ .channels = 2 }) };
    const auto file = scratch ("renders/clip.wav");
    ASSERT_TRUE (writeWholeFile (file, "old"));

    // The simulated disk ends with this lambda, before the file is read.
    const auto written = [&]
    {
        const FullDisk fullDisk (50000);
        return clip.writeWav (file);
    }();

    EXPECT_FALSE (written);
    EXPECT_EQ (file.loadFileAsString(), "old");
}
} // namespace tavrel::test
