/*
 * Drives a RenderWorker against an engine with synthetic vowels and checks what arrives: results,
 * clips, the engine's count of pending renders and the sound of the notes. A test submits a job,
 * waits with blockUntil for the state it needs, then calls deliverMessages, which lets the
 * worker's callbacks fill results and clips. Until then a finished render may be cached without
 * having been reported, and several tests use that gap to replace or destroy the worker. Sound is
 * judged by comparing a played note with a direct renderClip of the same source.
 */
#include "audio/EngineFixture.h"
#include "audio/render/RenderClip.h"
#include "audio/render/RenderWorker.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

namespace tavrel::test
{
namespace
{
using namespace std::chrono_literals;
using Job = RenderWorker::Job;
using Result = RenderWorker::Result;
using testing::ElementsAre;
using testing::Field;

constexpr double rate = 16000.0;

// Writes the source to a file named after the id, so a second call with the same id replaces the
// file that an earlier job points to. The prefetch test relies on this to make a cached clip
// stale.
Job jobFor (const juce::String& vocalId, bool allKeys = false, double seconds = 0.25)
{
    const auto file = writeVowel (scratch (vocalId + ".audio"), { .seconds = seconds, .sampleRate = rate });
    return { .vocalId = vocalId, .sourcePath = file.getFullPathName(), .sampleRate = rate, .allKeys = allKeys };
}

Job with (Job job, const RenderSettings& settings)
{
    job.settings = settings;
    return job;
}

Job debounced (Job job)
{
    job.debounce = true;
    return job;
}

/** Its debounce never ends by itself, so that a test can hold a job back for as long as it likes. */
struct RenderWorkerTest : testing::Test, EngineRig
{
    RenderWorkerTest()
    {
        worker->onResult = [this] (const Result& result) { results.push_back (result); };
        worker->onClip = [this] (auto clip) { clips.push_back (std::move (clip)); };
    }

    bool isCached (const Job& job) const
    {
        return worker->findCached (job.sourcePath, job.settings.hashCode(), job.sampleRate) != nullptr;
    }

    // Both conditions are needed: a job held back by its debounce is pending while the worker is
    // not busy. ASSERT_TRUE leaves only this method, so finish() still delivers the messages when
    // the wait fails.
    void awaitIdle()
    {
        ASSERT_TRUE (blockUntil ([this] { return engine.getPendingRenders() == 0 && ! worker->isBusy(); }));
    }

    void finish()
    {
        awaitIdle();
        deliverMessages();
    }

    /** Plays the note, and compares it after its attack with the job's own render of that key. */
    bool noteSoundsLike (int note, const Job& job)
    {
        auto settings = job.settings;
        // Key 60 plays the job's own transposition, and each key away from it adds or takes a
        // semitone, up to a limit of 24. With 20 semitones, key 48 gives 8, while 64 and 72 both
        // give 24.
        settings.semitones = std::min (24, settings.semitones + note - 60);

        const auto expected = renderClip (*SourceAudio::load (juce::File (job.sourcePath)), settings, job.sampleRate);
        const auto output = play (2000, { noteOn (0, note), noteOff (1500, note) });
        return sameSamples (excerpt (output, 500, 1000), excerpt (expected->buffer, 500, 1000));
    }

    std::optional<RenderWorker> worker { std::in_place, engine, 24h };
    std::vector<Result> results;
    std::vector<std::shared_ptr<const Clip>> clips;
};

TEST_F (RenderWorkerTest, ReportsTheKeysNearestFirstAndHandsOverTheUntransposedClip)
{
    auto job = with (jobFor ("ah", true), { .semitones = 20 });
    job.generation = 3;

    EXPECT_EQ (worker->submit (job), nullptr);
    finish();

    ASSERT_EQ (results.size(), 25u);

    for (int index = 0; const auto& result : results)
    {
        // The shifts run 0, 1, -1, 2, -2 and so on to 12, -12: index 3 gives 4 / 2 = 2 and index 4
        // gives -2. The next line moves index on after using it, so the first result has 24
        // renders left and the last has 0.
        EXPECT_EQ (result.shift, index % 2 == 1 ? (index + 1) / 2 : -index / 2);
        EXPECT_EQ (result.rendersLeft, 24 - index++);
        EXPECT_TRUE (result.ok);
        EXPECT_EQ (result.lengthSeconds, 0.25);
        EXPECT_EQ (result.vocalId, "ah");
        EXPECT_EQ (result.generation, 3);
        EXPECT_EQ (result.settingsHash, job.settings.hashCode());
    }

    ASSERT_EQ (clips.size(), 1u);
    EXPECT_EQ (clips[0]->shift, 0);
    EXPECT_EQ (clips[0]->generation, 3);
    EXPECT_EQ (clips[0]->sourcePath, job.sourcePath);

    for (const auto note : { 48, 60, 64, 72 })
        EXPECT_TRUE (noteSoundsLike (note, job)) << note;
}

TEST_F (RenderWorkerTest, ABounceRightAfterARequestGetsEveryNoteFromTheNewClips)
{
    offline = true;
    auto job = jobFor ("ah", true);

    for (const auto sampleRate : { rate, 22050.0 })
    {
        job.sampleRate = sampleRate;
        engine.post (newGeneration (++job.generation));
        worker->cancel();
        worker->submit (job);

        // Nothing waits for the worker here, so playback itself has to come up with the new clip
        // for each of the 25 keys. The second pass uses another rate, which would reveal clips
        // left over from the first.
        for (int note = 48; note <= 72; ++note)
            EXPECT_TRUE (noteSoundsLike (note, job)) << note << " at " << sampleRate;
    }
}

TEST_F (RenderWorkerTest, RendersArePendingFromTheRequestOnWhateverAnOlderJobDoes)
{
    const auto job = jobFor ("ah", true, 4.0);
    worker->submit (job);
    ASSERT_TRUE (blockUntil ([this] { return engine.getPendingRenders() < 25; }));

    // The count starts again at 25 instead of adding to what the older job had left, and the older
    // job's last key must not lower it. The debounce keeps the new job from starting, so 25 stays
    // exact until the cancel.
    worker->submit (debounced (job));
    EXPECT_EQ (engine.getPendingRenders(), 25);
    ASSERT_TRUE (blockUntil ([this] { return ! worker->isBusy(); }));
    EXPECT_EQ (engine.getPendingRenders(), 25);

    worker->cancel();
    EXPECT_EQ (engine.getPendingRenders(), 0);
}

TEST_F (RenderWorkerTest, AskingAgainIsServedFromTheCacheAndRendersOnlyTheOtherKeys)
{
    auto job = jobFor ("ah");
    worker->submit (job);
    finish();
    results.clear();

    job.generation = 1;
    // A hit is returned by submit itself, as the very clip that onClip handed over before, and
    // neither callback fires for it.
    EXPECT_EQ (worker->submit (job), clips.at (0));
    EXPECT_TRUE (noteSoundsLike (60, job));
    finish();
    EXPECT_TRUE (results.empty());

    job.allKeys = true;
    worker->submit (job);
    finish();
    // The cached untransposed key is not rendered again, which leaves 25 - 1 = 24 results,
    // starting with shift 1.
    ASSERT_EQ (results.size(), 24u);
    EXPECT_EQ (results[0].shift, 1);
    EXPECT_EQ (clips.size(), 1u);
}

TEST_F (RenderWorkerTest, TheNewestRequestWinsWhenItIsServedFromTheCache)
{
    const auto wanted = jobFor ("ah", false, 8.0);
    worker->setPrefetchList ({ wanted });
    ASSERT_TRUE (blockUntil ([&] { return isCached (wanted); }));

    // First the older job is overtaken in mid-render, then while its report is on its way.
    for (const auto semitones : { 5, 7 })
    {
        const auto older = with (wanted, { .semitones = semitones });
        worker->submit (older);
        ASSERT_TRUE (blockUntil ([&] { return isCached (older) || (semitones == 5 && worker->isBusy()); }));

        EXPECT_NE (worker->submit (wanted), nullptr);
        finish();

        EXPECT_TRUE (noteSoundsLike (60, wanted)) << semitones;
        // Neither clip is handed over: the older one is out of date, and the wanted one has
        // already come back from submit.
        EXPECT_TRUE (clips.empty()) << semitones;
    }
}

TEST_F (RenderWorkerTest, ADebouncedJobGivesWayToANewerOneAndOtherwiseRuns)
{
    const auto newer = jobFor ("newer");
    // The debounce holds the older job, so its result could only appear if the new prefetch list
    // or the next submit let it run.
    worker->submit (debounced (jobFor ("older")));
    worker->setPrefetchList ({});
    worker->submit (newer);
    finish();
    EXPECT_THAT (results, ElementsAre (Field (&Result::vocalId, "newer")));

    // This worker gets the default debounce and none of the fixture's callbacks, so the test looks
    // for the render in the cache.
    worker.emplace (engine);
    worker->submit (debounced (newer));
    finish();
    EXPECT_TRUE (isCached (newer));
}

TEST_F (RenderWorkerTest, CancellingOrDestroyingStopsAJobBetweenKeys)
{
    const auto job = jobFor ("ah", true, 20.0);
    worker->submit (job);
    ASSERT_TRUE (blockUntil ([this] { return worker->isBusy(); }));
    worker->cancel();
    finish();
    EXPECT_LT (results.size(), 25u);

    results.clear();
    worker->submit (job);
    ASSERT_TRUE (blockUntil ([this] { return engine.getPendingRenders() < 23; }));
    worker.reset();
    // Reports of finished keys may still be waiting. Delivering them after the worker is gone must
    // not reach the callbacks.
    deliverMessages();
    EXPECT_TRUE (results.empty());
    EXPECT_EQ (engine.getPendingRenders(), 0);
}

TEST_F (RenderWorkerTest, DestroyingStopsAKeyInTheMiddle)
{
    // The longest source that is accepted, at a rate at which one key takes seconds to stretch.
    constexpr double longRate = 48000.0;
    const auto file = writeVowel (scratch ("long.audio"), { .seconds = 180.0, .sampleRate = longRate });
    worker->submit (
        { .vocalId = "long", .sourcePath = file.getFullPathName(), .sampleRate = longRate, .allKeys = true });

    // The untransposed key needs no stretching, so the next one has just begun.
    ASSERT_TRUE (blockUntil ([this] { return engine.getPendingRenders() < 25; }));

    // A host that closes the project waits for this on its message thread.
    const auto started = juce::Time::getMillisecondCounterHiRes();
    worker.reset();
    // Stretching one key takes longer than this limit, so a destructor that waited for the key to
    // end would fail here.
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - started, 1000.0);

    deliverMessages();
    EXPECT_TRUE (results.empty());
}

TEST_F (RenderWorkerTest, FailuresAreReportedAndLeaveNothingPending)
{
    const auto broken = jobFor ("broken", true);
    ASSERT_TRUE (writeWholeFile (juce::File (broken.sourcePath), "not audio"));
    // A source that cannot be decoded ends the whole job with one failed result instead of 25.
    worker->submit (broken);
    finish();
    EXPECT_THAT (results, ElementsAre (testing::AllOf (Field (&Result::ok, false), Field (&Result::rendersLeft, 0))));

    results.clear();
    // Here the source loads, but trimming 1.0 s off 0.25 s of sound leaves nothing, so each of the
    // 25 keys fails on its own.
    worker->submit (with (jobFor ("trimmed away", true), { .trimIn = 1.0 }));
    finish();
    EXPECT_THAT (results, testing::AllOf (testing::SizeIs (25), testing::Each (Field (&Result::ok, false))));
    EXPECT_TRUE (clips.empty());
}

TEST_F (RenderWorkerTest, PrefetchesSilentlyAndKeepsTheNewestTwentyClips)
{
    std::vector<Job> jobs;

    // These are 21 jobs for 20 places, so the clip of job 0 has to make way once that of job 20
    // arrives.
    for (int index = 0; index <= 20; ++index)
        jobs.push_back (jobFor ("vocal " + juce::String (index)));

    worker->setPrefetchList (jobs);
    ASSERT_TRUE (blockUntil ([&] { return isCached (jobs[20]); }));
    finish();

    EXPECT_FALSE (isCached (jobs[0]));
    EXPECT_TRUE (isCached (jobs[1]));
    EXPECT_TRUE (results.empty());
    EXPECT_EQ (levelOfNote (60), 0.0f);

    auto otherRate = jobs[1];
    otherRate.sampleRate = 44100.0;
    EXPECT_FALSE (isCached (otherRate));
    EXPECT_FALSE (isCached (with (jobs[1], { .reverse = true })));
    // jobFor writes a longer vowel under the same name, so path, settings and rate still match and
    // only the file itself differs.
    EXPECT_FALSE (isCached (jobFor ("vocal 1", false, 0.3))) << "the file has been replaced";
}

TEST (RenderCache, KeepsTheTwentyFourSourcesLastUsed)
{
    RenderCache cache;
    const auto path = jobFor ("ah").sourcePath;
    // The path stays the same, so the stamp alone makes each of these a source of its own.
    const auto source = [&] (int stamp) { return cache.getSource ({ path, juce::String (stamp) }, {}); };

    const auto first = source (0);
    const auto second = source (1);

    for (int stamp = 2; stamp < 24; ++stamp)
        source (stamp);

    // Stamps 0 to 23 have filled the cache. Asking for 0 again makes 1 the one unused for longest,
    // so 24 pushes out 1, and the last line gets a newly loaded source.
    EXPECT_EQ (source (0), first);
    source (24);
    EXPECT_EQ (source (0), first);
    EXPECT_NE (source (1), second);
}
} // namespace
} // namespace tavrel::test
