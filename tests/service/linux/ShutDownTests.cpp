/*
 * Checks that letting go of the shared task pool ends four jobs, each stuck at its own point of a
 * request: connecting, awaiting headers, reading a whole reply and reading a streamed body. The
 * jobs report through atomics on the test's stack, which the test reads once the pool is released.
 * A last job on a new pool shows that requests work again.
 */
#include "service/Api.h"
#include "service/Tasks.h"
#include "service/linux/RawPeer.h"
#include "support/Wait.h"
#include "support/linux/StandIn.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
namespace paths = standin::paths;
using Delivery = standin::Fault::Delivery;

// The pool gives up on its jobs long before their own time-outs, so only a cancellation lets them finish here.
TEST (ShutDown, ReleasingThePoolCancelsStalledRequestsAndANewPoolWorks)
{
    StandIn service;
    service.addFault (paths::me, { .delivery = Delivery::stallBeforeHeaders });
    service.addFault (paths::previewAudio, { .delivery = Delivery::stallInBody });
    service.addFault (paths::catalog, { .delivery = Delivery::stallInBody });

    RawPeer deaf;
    deaf.stallConnections();

    constexpr int timeoutMs = 600'000;
    std::atomic<bool> connecting = false, reading = false;
    std::atomic<bool> connectEnded = false, headersEnded = false, bodyEndedEarly = false, replyCut = false;
    auto tasks = Tasks::shared();

    tasks->add (
        [&]
        {
            connecting = true;
            connectEnded = Api::openStream (deaf.getUrl(), timeoutMs) == nullptr;
        });
    tasks->add ([&] { headersEnded = Api::get (paths::me).status == 0; });
    tasks->add ([&] { replyCut = Api::get (paths::catalog).status == 0; });
    tasks->add (
        [&]
        {
            const auto stream = Api::openStream (service.getBaseUrl() + paths::previewAudio + "a-minor", timeoutMs);
            reading = true;
            juce::MemoryBlock half;
            stream->readIntoMemoryBlock (half);
            bodyEndedEarly = ! stream->isComplete();
        });

    // The server counts three stalls, but it can't see the job that is connecting to the other
    // peer, so that one has its own flag.
    ASSERT_TRUE (blockUntil ([&] { return connecting && reading && service.getNumStalled() == 3; }));
    EXPECT_FALSE (connectEnded || bodyEndedEarly);

    // The flags are read straight after this without a wait, so the release has to last until the
    // jobs have ended.
    tasks.reset();
    EXPECT_TRUE (connectEnded);
    EXPECT_TRUE (headersEnded);
    EXPECT_TRUE (bodyEndedEarly);
    EXPECT_TRUE (replyCut);

    // -1 means no answer yet. A failed request gives 0, which ends the wait and then fails the
    // comparison with 200.
    std::atomic<int> status = -1;
    tasks = Tasks::shared();
    tasks->add ([&] { status = Api::get (paths::version).status; });
    ASSERT_TRUE (blockUntil ([&] { return status >= 0; }));
    EXPECT_EQ (status, 200);
}
} // namespace
} // namespace tavrel::test
