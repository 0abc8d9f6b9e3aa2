/*
 * Checks that the fingerprint depends on the machine id when there is one, and otherwise on an id
 * kept in a file.
 */
#include "service/Fingerprint.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
TEST (Fingerprint, IsTheDigestOfTheMachineId)
{
    const auto file = scratch ("device-id");

    // The space and line break around the id are there to be ignored, and with an id no file is
    // written.
    EXPECT_EQ (makeFingerprint (" x\n", file), "3fb6deebf29eaa7b13cca4b2fb6fc95dda1c1246a72b689f5e6fb211c02a6c0b");
    EXPECT_FALSE (file.exists());
}

TEST (Fingerprint, FallsBackOnAStoredIdThatIsLongEnough)
{
    const auto file = scratch ("device-id");

    // Sixteen characters are enough, and a blank machine id counts as none.
    file.replaceWithText ("0123456789abcdef\n");
    EXPECT_EQ (makeFingerprint (" ", file), makeFingerprint ("0123456789abcdef", {}));

    // Fifteen are too few: a new id replaces them, and the last line must find that one again.
    file.replaceWithText ("0123456789abcde");
    const auto fresh = makeFingerprint ({}, file);
    EXPECT_EQ (file.getSize(), 73);
    EXPECT_EQ (fresh, makeFingerprint (file.loadFileAsString(), {}));
    EXPECT_EQ (fresh, makeFingerprint ({}, file));
}
} // namespace
} // namespace tavrel::test
