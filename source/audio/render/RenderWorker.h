#pragma once

#include "audio/engine/Engine.h"
#include "audio/render/RenderCache.h"
#include "audio/render/RenderSettings.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <stop_token>

namespace tavrel
{
/** Renders the selected vocal into the engine on a thread of its own, and pre-renders other vocals while idle. Clips
    reach the engine without the message loop. It is used, and calls back, on the message thread. */
class RenderWorker : private juce::Thread
{
public:
    struct Job
    {
        juce::String vocalId;
        juce::String sourcePath;

        /** Its semitones are the base shift. */
        RenderSettings settings;
        double sampleRate = 44100.0;
        int generation = 0;

        /** All 25 transpositions, nearest first; otherwise only the untransposed one. */
        bool allKeys = false;

        /** Wait a moment before starting, and give way to a newer job that arrives meanwhile. */
        bool debounce = false;
    };

    /** One for each transposition rendered, or a single failed one when the source cannot be decoded. */
    struct Result
    {
        juce::String vocalId;
        int settingsHash = 0;
        int generation = 0;
        int shift = 0;
        double lengthSeconds = 0.0;
        bool ok = false;
        int rendersLeft = 0;
    };

    explicit RenderWorker (Engine&, std::chrono::milliseconds debounceTime = std::chrono::milliseconds (60));

    /** Stops the render in progress wherever it is in a key, and waits for the thread to end. */
    ~RenderWorker() override;

    /** Supersedes every earlier job. The engine counts the renders as pending from now on.

        When the job is not debounced and its untransposed clip is cached, the engine gets a copy at once and the
        cached clip is returned, with the generation and vocal id that it was first rendered for. Neither callback is
        then called for that clip, and no clip of an earlier job reaches the engine or onClip afterwards. */
    std::shared_ptr<const Clip> submit (Job);

    /** Drops the waiting job, and stops the running one after its present transposition. */
    void cancel();

    /** Replaces the vocals whose untransposed clips are rendered into the cache, in order, while no job waits. */
    void setPrefetchList (const std::vector<Job>&);

    std::shared_ptr<const Clip> findCached (const juce::String& sourcePath, int settingsHash, double sampleRate) const;

    /** Has the clips that the engine is done with freed on the worker's thread. Giving a vocal's 25 keys back to the
        system takes milliseconds, which the message thread cannot spare. */
    void freeRetiredClips();

    /** While a submitted job renders: not during its debounce wait, nor while prefetching. */
    bool isBusy() const { return busy; }

    std::function<void (const Result&)> onResult;

    /** Follows onResult for an untransposed clip. */
    std::function<void (std::shared_ptr<const Clip>)> onClip;

private:
    struct Request
    {
        Job job;
        bool skipFirst = false;
        juce::int64 number = 0;
    };

    void run() override;
    void serve (const Request&);
    bool renderKeys (const Request&);
    void prefetch (const Job&);
    void handOver (const Request&, std::unique_ptr<Clip>, int shift, int rendersLeft);
    void report (const Request&, const Result&, std::shared_ptr<const Clip> untransposed);

    bool isCurrent (const Request& request) const { return request.number == latestJob; }

    /** Jobs render one after another, so only the cache can put a later job's clip ahead of an earlier one's. */
    bool isOvertaken (juce::int64 jobNumber) const { return jobNumber < latestServedFromCache; }

    Engine& engine;
    const std::chrono::milliseconds debounceTime;
    RenderCache cache;

    /** Also held for every push to the engine and every change of its count, so that these keep the jobs' order. */
    std::mutex jobMutex;
    std::condition_variable wake;
    std::optional<Request> pendingJob;
    std::deque<Job> prefetchQueue;
    std::atomic<juce::int64> latestJob { 0 };
    std::atomic<juce::int64> latestServedFromCache { 0 };
    std::atomic<bool> busy { false };

    /** Requested only when the worker goes: a superseded job finishes its key, which may still be wanted. */
    std::stop_source stopping;

    juce::WeakReference<RenderWorker> self;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RenderWorker)
};
} // namespace tavrel
