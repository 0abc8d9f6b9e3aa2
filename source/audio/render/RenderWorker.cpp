/*
 * Runs one background thread that renders the latest submitted job, frees the engine's retired
 * clips and fills the cache ahead of need, in that order of urgency. submit answers from the cache
 * where it can and leaves the rest in pendingJob, which holds one request, so a newer one replaces
 * it. jobMutex guards the pending work, and wake rouses run. Finished clips go to the engine
 * through handOver, and results reach the callbacks on the message thread through report.
 */
#include "audio/render/RenderWorker.h"

#include "audio/render/RenderClip.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tavrel
{
namespace
{
// A thread that is killed unwinds through frames that may not throw, and takes the host down with it.
constexpr int waitForever = -1;
constexpr int maxSemitones = 24;

constexpr std::array nearestFirst { 0, 1,  -1, 2,  -2, 3,  -3, 4,   -4, 5,   -5, 6,  -6,
                                    7, -7, 8,  -8, 9,  -9, 10, -10, 11, -11, 12, -12 };

// All keys make 25 shifts, or 24 when the cache has already supplied shift 0. A single key that
// was cached leaves an empty span and no renders.
std::span<const int> shiftsOf (const RenderWorker::Job& job, bool skipFirst)
{
    return std::span (nearestFirst).first (job.allKeys ? nearestFirst.size() : 1).subspan (skipFirst ? 1 : 0);
}

RenderWorker::Result resultOf (const RenderWorker::Job& job, const Clip* clip, int shift, int rendersLeft)
{
    return { .vocalId = job.vocalId,
             .settingsHash = job.settings.hashCode(),
             .generation = job.generation,
             .shift = shift,
             .lengthSeconds = clip != nullptr ? clip->buffer.getNumSamples() / clip->sampleRate : 0.0,
             .ok = clip != nullptr,
             .rendersLeft = rendersLeft };
}

/** Null when the render has no samples. */
std::unique_ptr<Clip> render (const RenderWorker::Job& job, const SourceKey& key, const SourceAudio& source, int shift,
                              std::stop_token stop)
{
    auto settings = job.settings;
    // The job's own transposition and the shift add up: 20 and 12 make 32, held to 24.
    settings.semitones = std::clamp (settings.semitones + shift, -maxSemitones, maxSemitones);

    auto clip = renderClip (source, settings, job.sampleRate, std::move (stop));

    if (clip->buffer.getNumSamples() == 0)
        return nullptr;

    // These replace what renderClip set. The cached source may bear another vocal's id, and the
    // hash must be that of the job without the shift, because findCached looks clips up by it.
    clip->vocalId = job.vocalId;
    clip->shift = shift;
    clip->settingsHash = job.settings.hashCode();
    clip->generation = job.generation;
    clip->sourcePath = key.path;
    clip->sourceStamp = key.stamp;
    return clip;
}

/** Running out of memory costs a render, not the host's process. */
template <typename Work>
bool attempt (Work&& work)
{
    try
    {
        work();
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}
} // namespace

RenderWorker::RenderWorker (Engine& target, std::chrono::milliseconds debounceWait)
    : juce::Thread ("Tavrel render"), engine (target), debounceTime (debounceWait)
{
    // Set before the thread starts, because report copies it there.
    self = this;
    startThread();
}

RenderWorker::~RenderWorker()
{
    stopping.request_stop();
    // Must precede cancel, whose notification would otherwise find nothing to do and let run sleep
    // on. cancel takes jobMutex, so the wake-up cannot slip in between run's test and its wait.
    signalThreadShouldExit();
    cancel();
    stopThread (waitForever);
}

std::shared_ptr<const Clip> RenderWorker::submit (Job job)
{
    auto cached = job.debounce ? nullptr : findCached (job.sourcePath, job.settings.hashCode(), job.sampleRate);
    std::unique_ptr<Clip> copy;

    // The engine takes ownership of a clip and needs this job's generation, so it gets a copy of
    // the shared one. If memory runs out, the job is rendered as if nothing had been cached.
    if (cached != nullptr && ! attempt ([&] { copy = std::make_unique<Clip> (*cached); }))
        cached = nullptr;

    const std::scoped_lock lock (jobMutex);
    const auto number = ++latestJob;

    if (cached != nullptr)
    {
        copy->generation = job.generation;
        copy->vocalId = job.vocalId;
        engine.pushClip (std::move (copy), 0);
        latestServedFromCache = number;
    }

    // The job is moved from here, so the count below reads it from pendingJob.
    pendingJob = { std::move (job), cached != nullptr, number };
    engine.setPendingRenders (static_cast<int> (shiftsOf (pendingJob->job, pendingJob->skipFirst).size()));
    wake.notify_one();
    return cached;
}

void RenderWorker::cancel()
{
    const std::scoped_lock lock (jobMutex);
    pendingJob.reset();
    // Uses up a number without a job, so no earlier request holds the latest one.
    ++latestJob;
    engine.setPendingRenders (0);
    wake.notify_one();
}

void RenderWorker::setPrefetchList (const std::vector<Job>& jobs)
{
    std::deque<Job> missing;

    // Looking up a clip reads the file's stamp, so it is done before the lock is taken.
    for (const auto& job : jobs)
        if (findCached (job.sourcePath, job.settings.hashCode(), job.sampleRate) == nullptr)
            missing.push_back (job);

    const std::scoped_lock lock (jobMutex);
    // The new list replaces the old one. The old jobs end up in missing, which is destroyed after
    // the lock is released.
    prefetchQueue.swap (missing);
    wake.notify_one();
}

std::shared_ptr<const Clip> RenderWorker::findCached (const juce::String& sourcePath, int settingsHash,
                                                      double sampleRate) const
{
    return cache.findClip (SourceKey::of (sourcePath), settingsHash, sampleRate);
}

void RenderWorker::freeRetiredClips()
{
    if (! engine.hasRetired())
        return;

    // Taking the lock keeps the notification from falling between run's test and its wait, where
    // it would be lost.
    const std::scoped_lock lock (jobMutex);
    wake.notify_one();
}

void RenderWorker::run()
{
    for (;;)
    {
        std::unique_lock lock (jobMutex);
        wake.wait (
            lock, [this]
            { return threadShouldExit() || pendingJob.has_value() || ! prefetchQueue.empty() || engine.hasRetired(); });

        if (threadShouldExit())
            return;

        if (const auto request = std::exchange (pendingJob, std::nullopt))
        {
            // Waits with the lock released, so a newer submit or a cancel can end the wait. The
            // outdated request is then dropped, and the loop looks afresh.
            if (request->job.debounce && wake.wait_for (lock, debounceTime, [&] { return ! isCurrent (*request); }))
                continue;

            busy = true;
            lock.unlock();
            serve (*request);
            busy = false;
        }
        else if (engine.hasRetired() || prefetchQueue.empty())
        {
            lock.unlock();
            engine.freeRetired();
        }
        else
        {
            // One job a turn, so a submitted job waits for one prefetch at most.
            const auto job = std::move (prefetchQueue.front());
            prefetchQueue.pop_front();
            lock.unlock();
            attempt ([&] { prefetch (job); });
        }
    }
}

void RenderWorker::serve (const Request& request)
{
    auto rendered = false;
    attempt ([&] { rendered = renderKeys (request); });

    // Reached when the source cannot be decoded or memory runs out. A null clip with no renders
    // left tells the engine, and a result that is not ok tells the listener.
    if (! rendered)
    {
        handOver (request, nullptr, 0, 0);
        attempt ([&] { report (request, resultOf (request.job, nullptr, 0, 0), nullptr); });
    }
}

bool RenderWorker::renderKeys (const Request& request)
{
    const auto& job = request.job;
    const auto key = SourceKey::of (job.sourcePath);
    const auto source = cache.getSource (key, job.vocalId);

    if (source == nullptr)
        return false;

    const auto shifts = shiftsOf (job, request.skipFirst);
    auto rendersLeft = static_cast<int> (shifts.size());

    for (const auto shift : shifts)
    {
        // Asked between renders: a newer job does not interrupt the one in progress, since the
        // stop token is triggered by the destructor alone.
        if (! isCurrent (request))
            break;

        auto clip = render (job, key, *source, shift, stopping.get_token());

        // A render stopped by shutdown also comes back null and must not be reported as a failure.
        if (stopping.stop_requested())
            break;

        // Taken before the clip is moved to the engine. The copy below is for the cache and the
        // listener, which share it read-only.
        const auto result = resultOf (job, clip.get(), shift, --rendersLeft);
        const auto untransposed = clip != nullptr && shift == 0 ? std::make_shared<const Clip> (*clip) : nullptr;

        handOver (request, std::move (clip), shift, rendersLeft);

        if (untransposed != nullptr)
            cache.addClip (untransposed);

        report (request, result, untransposed);
        // run does not get back to this until all shifts are done, so retired clips are freed
        // between renders.
        engine.freeRetired();
    }

    // True even if the loop broke off or a shift gave no samples, because such a shift has been
    // reported by itself.
    return true;
}

// Renders shift 0 alone and puts it in the cache, without telling the engine or the callbacks.
void RenderWorker::prefetch (const Job& job)
{
    const auto key = SourceKey::of (job.sourcePath);

    // A submitted job may have rendered it while this one was queued.
    if (cache.findClip (key, job.settings.hashCode(), job.sampleRate) != nullptr)
        return;

    if (const auto source = cache.getSource (key, job.vocalId))
        if (auto clip = render (job, key, *source, 0, stopping.get_token()))
            cache.addClip (std::move (clip));
}

void RenderWorker::handOver (const Request& request, std::unique_ptr<Clip> clip, int shift, int rendersLeft)
{
    // Held over both the test and the push, so no submit can come between them and have its clip
    // followed by an older one.
    const std::scoped_lock lock (jobMutex);

    // A superseded job's untransposed clip is still the nearest thing to what the user is reaching for.
    if (isCurrent (request) || (shift == 0 && ! isOvertaken (request.number)))
        engine.pushClip (std::move (clip), shift);

    if (isCurrent (request))
        engine.setPendingRenders (rendersLeft);
}

void RenderWorker::report (const Request& request, const Result& result, std::shared_ptr<const Clip> untransposed)
{
    juce::MessageManager::callAsync (
        [worker = self, number = request.number, result, clip = std::move (untransposed)]
        {
            if (worker != nullptr && worker->onResult != nullptr)
                worker->onResult (result);

            // Tests worker again, because onResult may have ended it.
            if (worker != nullptr && worker->onClip != nullptr && clip != nullptr && ! worker->isOvertaken (number))
                worker->onClip (clip);
        });
}
} // namespace tavrel
