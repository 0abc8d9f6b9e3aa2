#include "service/Tasks.h"

#include "service/Api.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace tavrel
{
namespace
{
constexpr int numThreads = 4;
constexpr std::chrono::milliseconds shutdownWait { 8000 };

struct Holder
{
    std::mutex lock;
    std::weak_ptr<Tasks> current;

    /** Stays set after `current` has expired, until that pool has finished shutting down. */
    bool poolExists = false;
    std::condition_variable poolEnded;
};

Holder& holder()
{
    static Holder instance;
    return instance;
}

thread_local const std::atomic<bool>* ownPoolShuttingDown = nullptr;
} // namespace

/** Shared with the threads, so that one which outstays the shut-down can be left to finish. juce::ThreadPool would kill
    it, locks and all, and does the same to an idle thread that a busy machine is half a second late in waking. */
struct Tasks::Queue
{
    void work()
    {
        juce::Thread::setCurrentThreadName ("Tavrel tasks");
        ownPoolShuttingDown = &shuttingDown;

        while (const auto job = next())
        {
            try
            {
                job();
            }
            catch (const std::exception&)
            {
                // Running out of memory may cost the job, but not the host.
                jassertfalse;
            }
        }

        const std::scoped_lock guard (lock);
        --numWorking;
        changed.notify_all();
    }

    std::function<void()> next()
    {
        std::unique_lock guard (lock);
        changed.wait (guard, [this] { return shuttingDown || ! jobs.empty(); });

        if (shuttingDown)
            return nullptr;

        auto job = std::move (jobs.front());
        jobs.pop_front();
        return job;
    }

    void close()
    {
        std::deque<std::function<void()>> dropped;
        const std::scoped_lock guard (lock);

        shuttingDown = true;
        dropped.swap (jobs);
        changed.notify_all();
    }

    bool waitForThreads()
    {
        std::unique_lock guard (lock);
        return changed.wait_for (guard, shutdownWait, [this] { return numWorking == 0; });
    }

    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::atomic<bool> shuttingDown { false };
    int numWorking = numThreads;
};

std::shared_ptr<Tasks> Tasks::shared()
{
    auto& all = holder();
    std::unique_lock guard (all.lock);
    std::shared_ptr<Tasks> pool;

    // A pool that is shutting down cancels every request in the process, so its successor has to wait.
    all.poolEnded.wait (guard, [&] { return (pool = all.current.lock()) != nullptr || ! all.poolExists; });

    if (pool == nullptr)
    {
        pool.reset (new Tasks);
        all.current = pool;
        all.poolExists = true;
    }

    return pool;
}

Tasks::Tasks() : queue (std::make_shared<Queue>())
{
    Api::clearCancel();

    for (int i = 0; i < numThreads; ++i)
        threads.emplace_back ([shared = queue] { shared->work(); });
}

Tasks::~Tasks()
{
    queue->close();
    Api::cancelAll();

    const auto allEnded = queue->waitForThreads();

    for (auto& thread : threads)
        allEnded ? thread.join() : thread.detach();

    Api::clearCancel();

    auto& all = holder();
    const std::scoped_lock guard (all.lock);
    all.poolExists = false;
    all.poolEnded.notify_all();
}

void Tasks::add (std::function<void()> job)
{
    const std::scoped_lock guard (queue->lock);

    if (queue->shuttingDown || job == nullptr)
        return;

    queue->jobs.push_back (std::move (job));
    queue->changed.notify_one();
}

bool Tasks::shouldStop()
{
    return ownPoolShuttingDown != nullptr && *ownPoolShuttingDown;
}
} // namespace tavrel
