/*
 * Checks the pool of background jobs that lives as long as somebody holds it. Work runs on the
 * pool's threads and answers on the message thread, provided that the receiver still exists.
 * Dropping the last holder stops the running jobs, discards the waiting ones and returns when the
 * threads are done, and a new pool cannot start before that.
 */
#include "service/Tasks.h"

#include "service/Api.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <future>

namespace tavrel::test
{
namespace
{
struct Receiver
{
    // This is what lets a juce::WeakReference notice that a receiver has been deleted.
    JUCE_DECLARE_WEAK_REFERENCEABLE (Receiver)
};

bool runUntilStopped (std::atomic<int>& numRunning)
{
    // The job reports itself before it blocks, so a test can wait until it is really running. The
    // result is true if the stop came before the waiting ran out.
    ++numRunning;
    return blockUntil (Tasks::shouldStop);
}

TEST (Tasks, AnswersOnTheMessageThreadOnlyWhileTheReceiverIsThere)
{
    auto tasks = Tasks::shared();
    Receiver staying;
    auto leaving = std::make_unique<Receiver>();
    std::atomic<int> numWorked = 0;
    std::vector<Receiver*> answered;

    for (auto* receiver : { leaving.get(), &staying })
        tasks->run (
            juce::WeakReference<Receiver> (receiver),
            [&]
            {
                ++numWorked;
                return std::this_thread::get_id();
            },
            [&, messageThread = std::this_thread::get_id()] (Receiver& alive, std::thread::id workedOn)
            {
                EXPECT_NE (workedOn, messageThread);
                EXPECT_EQ (std::this_thread::get_id(), messageThread);
                answered.push_back (&alive);
            });

    // The receiver goes before any message is delivered, so its answer comes too late however
    // quickly the work was done.
    leaving.reset();
    ASSERT_TRUE (blockUntil ([&] { return numWorked == 2; }));
    // An answer that is already on its way must outlive the pool.
    tasks.reset();
    deliverMessages();

    EXPECT_THAT (answered, testing::ElementsAre (&staying));
}

TEST (Tasks, TheLastHolderStopsFourRunningJobsAndDropsTheRest)
{
    auto first = Tasks::shared();
    auto second = Tasks::shared();
    ASSERT_EQ (first, second);
    // One holder is left, so the pool must go on working.
    first.reset();

    std::atomic<int> numRunning = 0, numStopped = 0;

    // Six jobs for four threads: two stay in the queue, as the running ones block until they are
    // stopped.
    for (int i = 0; i < 6; ++i)
        second->add ([&] { numStopped += runUntilStopped (numRunning); });

    ASSERT_TRUE (blockUntil ([&] { return numRunning >= 4; }));
    EXPECT_EQ (numStopped, 0);

    // The reset returns only after the jobs have ended, which is why the counters can be read at
    // once. Four started jobs mean that the two waiting ones never ran.
    second.reset();
    EXPECT_EQ (numRunning, 4);
    EXPECT_EQ (numStopped, 4);
    EXPECT_FALSE (Api::isCancelled());
}

TEST (Tasks, ANewPoolWaitsUntilTheOldOneHasShutDown)
{
    auto tasks = Tasks::shared();
    std::atomic<int> numRunning = 0;
    // It starts as true so that the test also fails if the job never gets to set it.
    std::atomic<bool> successorExists = false, overlapped = true;

    tasks->add (
        [&]
        {
            runUntilStopped (numRunning);
            // Once stopped, the job lingers for up to 200 ms, which gives a successor that did not
            // wait the time to show itself.
            overlapped = blockUntil ([&] { return successorExists.load(); }, std::chrono::milliseconds (200));
        });
    ASSERT_TRUE (blockUntil ([&] { return numRunning == 1; }));

    const std::weak_ptr<Tasks> old = tasks;
    // Dropping the last holder blocks until the job has ended, so it happens on another thread.
    const auto shutDown = std::async (std::launch::async, [&] { tasks.reset(); });
    // The weak pointer expires as the destruction begins, so the old pool is still shutting down
    // when the new one is asked for.
    ASSERT_TRUE (blockUntil ([&] { return old.expired(); }));

    const auto successor = Tasks::shared();
    successorExists = true;
    shutDown.wait();

    EXPECT_FALSE (overlapped);
    EXPECT_FALSE (Api::isCancelled());
}
} // namespace
} // namespace tavrel::test
