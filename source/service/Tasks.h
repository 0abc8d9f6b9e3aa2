#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <thread>

namespace tavrel
{
/** The four worker threads that every instance in the process shares. Usable from any thread.

    Releasing the last pointer drops the jobs that have not begun, cancels every web request and waits for the running
    jobs. So a job must not hold a pointer to the pool, nor ask for one. */
class Tasks
{
public:
    /** The live pool, or a new one when there is none. */
    static std::shared_ptr<Tasks> shared();

    ~Tasks();

    /** Jobs begin in the order in which they were added. */
    void add (std::function<void()> job);

    /** Runs `work()` on the pool, then `answer (result)` on the message thread. */
    template <typename Work, typename Answer>
    void run (Work work, Answer answer)
    {
        add (
            [work = std::move (work), answer = std::move (answer)]() mutable
            {
                juce::MessageManager::callAsync ([answer = std::move (answer), result = work()]() mutable
                                                 { answer (std::move (result)); });
            });
    }

    /** Runs `work()` on the pool, then `answer (*receiver, result)` on the message thread if the receiver is still
        there. The receiver is a juce::WeakReference or a juce::Component::SafePointer, made on the message thread and
        read only there. The work captures copies, never the receiver.

        @code
        tasks->run (juce::WeakReference<App> (this), [path] { return Api::get (path); },
                    [] (App& app, const Api::Response& reply) { app.take (reply); });
        @endcode */
    template <typename WeakPointer, typename Work, typename Answer>
    void run (WeakPointer receiver, Work work, Answer answer)
    {
        run (std::move (work),
             [receiver = std::move (receiver), answer = std::move (answer)] (auto result) mutable
             {
                 if (auto* alive = receiver.operator->())
                     answer (*alive, std::move (result));
             });
    }

    /** True inside a job whose pool is shutting down. A long job asks between its steps, and gives up. */
    static bool shouldStop();

private:
    struct Queue;

    Tasks();

    const std::shared_ptr<Queue> queue;
    std::vector<std::thread> threads;

    JUCE_DECLARE_NON_COPYABLE (Tasks)
};
} // namespace tavrel
