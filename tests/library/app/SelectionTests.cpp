/*
 * Covers what happens between choosing a vocal and hearing it: clicks that wait for a download,
 * edits that reach the sound, renders made ahead, and plays that are given up. Faults on the test
 * server hold a reply back or spoil it, so a test can look at the app in between. Engine commands
 * take effect as audio is processed and timed decisions happen in timerCallback(), so the tests
 * call process() and move the clock by hand. Renders run in the background and have to be waited
 * for.
 */
#include "library/app/AppTest.h"

#include "audio/render/SourceAudio.h"

namespace tavrel::test
{
namespace
{
class Selection : public AppTest
{
protected:
    bool isStagePlaying() { return app().getEngine().isStagePlaying(); }

    /** Plays the vocal, which is never going to sound. */
    void expectThePlayToBeGivenUp (const juce::String& id)
    {
        app().select (id, true);
        EXPECT_TRUE (plugin->processUntil ([&] { return ! isStagePlaying(); })) << id;

        // Playing again without a new selection must end the same way. A failure that is already
        // known can't leave the stage waiting for good.
        app().play();
        EXPECT_TRUE (plugin->processUntil ([&] { return ! isStagePlaying(); })) << id << " again";
    }
};
} // namespace

TEST_F (Selection, AClickPlaysAsSoonAsThePreviewHasArrived)
{
    service.addFault (paths::previewAudio, { .delivery = Delivery::stallBeforeHeaders });
    app().select ("a-minor", true);
    ASSERT_TRUE (waitForStall());

    // The stage counts as playing and the vocal as heard from the click on, though nothing can
    // sound until the stalled preview arrives.
    EXPECT_EQ (firstSound (plugin->process()), -1);
    EXPECT_TRUE (isStagePlaying());
    EXPECT_TRUE (app().getLibrary().getMarks().heard.contains ("a-minor"));

    service.releaseStalls();
    // Keeps processing while it waits, since the sound can only start in a block that runs after
    // the render is ready.
    ASSERT_TRUE (waitUntil ([&] { return firstSound (plugin->process (64)) >= 0; }));
    EXPECT_TRUE (waitUntil ([&] { return app().getClickToSoundMs() > 0.0; }));

    app().togglePlay();
    plugin->process (1);
    EXPECT_FALSE (isStagePlaying());
}

TEST_F (Selection, AnotherVocalIsFittedAndKeepsOnlyTheSharedEdits)
{
    // Edits that differ from the defaults, so that the checks below can tell which are kept.
    // Selecting the same vocal again, or an unknown id, must leave them alone.
    app().applyState ({ .key = cMajor,
                        .vocal = "a-minor",
                        .settings = { .semitones = 7, .cents = 20, .trimIn = 0.1, .reverse = true, .gainDb = -3.0f },
                        .fitToKey = false });

    app().select ("a-minor", false);
    app().select ("unknown", false);
    EXPECT_EQ (app().getState().settings.semitones, 7);
    EXPECT_EQ (app().getState().settings.cents, 20);

    app().select ("d-major", false);
    EXPECT_TRUE (app().getState().fitToKey);
    // Of the edits, reverse and gain carry over, while cents and trim belonged to the old vocal.
    // The 7 semitones give way to -2, which takes D major to C major, and fitting is switched on
    // again.
    EXPECT_EQ (app().getState().settings, (RenderSettings { .semitones = -2, .reverse = true, .gainDb = -3.0f }));
}

TEST_F (Selection, TheClipsOfTheLastVocalAreFreedOnceTheEngineHasLetGoOfThem)
{
    ASSERT_TRUE (selectAndRender ("a-minor"));
    // The empty state deselects the vocal. The engine gives up its clips only while it processes,
    // so without the call after this nothing could be freed.
    app().applyState ({});
    plugin->process();

    EXPECT_TRUE (waitUntil ([&] { return ! app().getEngine().hasRetired(); }));
}

TEST_F (Selection, EditsReachTheSound)
{
    ASSERT_TRUE (selectAndRender ("d-major"));
    const auto original = plugin->hear (60);

    // Makes an edit and waits until the renders for the keys are done before it listens; without
    // the wait the old sound could be captured.
    const auto soundAfter = [&] (const std::function<void()>& edit)
    {
        edit();
        EXPECT_TRUE (plugin->waitForAllKeys());
        return plugin->hear (60);
    };

    app().setProfile (StyleProfile::gospel);
    EXPECT_EQ (app().getState().style, "Gospel");
    const auto coloured = soundAfter ([&] { app().setAmount (2.0f); });
    EXPECT_FALSE (sameSamples (coloured, original));
    EXPECT_FALSE (sameSamples (soundAfter ([&] { app().setNoReverb (true); }), coloured));
    EXPECT_EQ (app().getState().settings.effects.space, 0.0f);
    // An amount of 0 gives back the very samples of the unedited vocal, although the style and the
    // missing reverb are still set.
    EXPECT_TRUE (sameSamples (soundAfter ([&] { app().setAmount (0.0f); }), original));
    EXPECT_FALSE (sameSamples (soundAfter ([&] { app().setReverse (true); }), original));

    soundAfter ([&] { app().setKey (cMajor); });
    EXPECT_TRUE (sings (plugin->processor, 60, middleCHz));

    // The shift is limited to 12, so 20 ends up one octave above the vocal's own pitch. Taking the
    // project key away afterwards leaves the shift as it is.
    soundAfter ([&] { app().setSemitones (20); });
    soundAfter ([&] { app().setKey (std::nullopt); });
    EXPECT_TRUE (sings (plugin->processor, 60, transposed (duneHz, 12)));

    app().setVolumeDb (12.0f);
    // The volume is capped at 6 dB: 10^(6 / 20) is 1.995, while 12 dB would give 3.98.
    EXPECT_NEAR (app().getEngine().getOutputGain(), 1.995f, 0.001f);
    app().setVolumeDb (-100.0f);
    plugin->process (2'000);
    EXPECT_EQ (firstSound (plugin->hear (60)), -1);
}

TEST_F (Selection, TheRowsInViewAreFetchedAndRenderedAheadOfAClick)
{
    app().setKey (cMajor);
    // The unknown id must be passed over without stopping the fetch of the other row.
    app().setListOrder ({ "d-major", "unknown" });

    const auto take = plugin->importVowel ("take.wav");
    ASSERT_TRUE (waitUntil ([&] { return app().hasLocalAudio ("d-major"); }));

    // The worker does not say when it has rendered ahead, so each attempt gives it longer. A new amount rules out the
    // render that an earlier attempt's click left in its cache.
    auto amount = 0.0f;

    // Ends only if the clip already matches right after the click, with no wait in between, which
    // a render begun by the click would hardly manage. The pauses run 20, 40, 80 and so on to
    // 20,480 ms; the next would be 40,960 and fails the test.
    for (auto pauseMs = 20; ! (app().getState().vocal == "d-major" && app().clipMatches()); pauseMs *= 2)
    {
        ASSERT_LT (pauseMs, 30'000);
        ASSERT_TRUE (selectAndRender (take));
        app().setAmount (amount += 0.05f);
        ASSERT_TRUE (plugin->waitForAllKeys());

        // The first tick notices the new amount, and the second, after the settling time, finds it
        // at rest. That is when rendering ahead may begin.
        app().timerCallback();
        plugin->advanceClock (SettingsWatch::settleMs);
        app().timerCallback();

        juce::Thread::sleep (pauseMs);
        app().select ("d-major", true);
    }

    EXPECT_GE (firstSound (plugin->process()), 0);
    // This vocal wasn't in the list order, so nothing fetched it.
    EXPECT_FALSE (app().hasLocalAudio ("a-minor"));
}

TEST_F (Selection, ThePreviewsRenderIsNeverExportedAsThePaidFile)
{
    service.buyCredits (1);
    ASSERT_TRUE (plugin->signIn (service));
    ASSERT_TRUE (selectAndRender ("a-minor"));

    // Exports from within the first notification that calls the vocal downloaded. That is the
    // moment at which the file is there but the clip on the stage may still be the preview's.
    struct Dragger : App::Listener
    {
        explicit Dragger (App& appToWatch) : app (appToWatch) { app.addListener (this); }
        // The app outlives this object, so it has to be taken off the list of listeners or the
        // next notification would reach a dead one.
        ~Dragger() override { app.removeListener (this); }

        void appChanged() override
        {
            if (! firstDrag && app.vocalState ("a-minor") == VocalState::downloaded)
                firstDrag = app.exportForDrag();
        }

        App& app;
        std::optional<juce::File> firstDrag;
    } dragger (app());

    app().keep ("a-minor");
    ASSERT_TRUE (waitUntil ([&] { return dragger.firstDrag.has_value(); }));
    // An empty file means that the export was refused. Once the clip of the full file is ready,
    // the same call gives full quality.
    EXPECT_EQ (dragger.firstDrag, juce::File());

    ASSERT_TRUE (plugin->waitForClip());
    EXPECT_TRUE (isFullQuality (SourceAudio::load (app().exportForDrag())->buffer));
}

TEST_F (Selection, APlayThatCanNeverSoundIsStopped)
{
    // Three ways to end without sound: a reply that arrives but isn't audio, a preview that
    // doesn't exist, and an own recording whose file has vanished from disk.
    service.addFault (paths::previewAudio + juce::String ("a-minor"), { .status = 200, .body = "not audio" });
    expectThePlayToBeGivenUp ("a-minor");

    service.addFault (endpoint ("c-major", "/preview"), { .status = 404 });
    expectThePlayToBeGivenUp ("c-major");
    EXPECT_TRUE (app().hasPreviewFailed ("c-major"));

    const auto take = plugin->importVowel ("take.wav");
    ASSERT_TRUE (mineFolder().getChildFile ("take.wav").deleteFile());
    expectThePlayToBeGivenUp (take);
}

TEST_F (Selection, APlayWaitsForTheFullFileWhenThereIsNoPreviewAndStopsWhenThatFailsToo)
{
    service.setOwned ("a-minor", true);
    ASSERT_TRUE (plugin->signIn (service));
    service.addFault (endpoint ("a-minor", "/preview"), { .status = 404 });
    // Holds the full file back and then fails it, so the play can be seen to wait first and to be
    // given up after.
    service.addFault (paths::fullAudio, { .status = 500, .delivery = Delivery::stallBeforeHeaders });

    app().select ("a-minor", true);
    // The missing preview alone must not stop the play, as the owned vocal's full file may still
    // come.
    ASSERT_TRUE (waitUntil ([&] { return app().hasPreviewFailed ("a-minor"); }));
    ASSERT_TRUE (waitForStall());
    plugin->process();
    EXPECT_TRUE (isStagePlaying());

    service.releaseStalls();
    EXPECT_TRUE (plugin->processUntil ([&] { return ! isStagePlaying(); }));
    EXPECT_EQ (app().errorFor ("a-minor"), "network");
}

TEST_F (Selection, APlayThatWaitsForAVocalThatASyncDeletesStopsAndTheSelectionStays)
{
    service.setOwned ("c-major", true);
    ASSERT_TRUE (plugin->signIn (service));

    // The first waits for its preview, the second, which has none, for its full file.
    const std::pair<const char*, juce::String> cases[] { { "a-minor", paths::previewAudio + juce::String ("a-minor") },
                                                         { "c-major", paths::fullAudio } };

    for (const auto& [id, stalledAudio] : cases)
    {
        // The faults are set afresh in each pass, because the end of the pass clears them to let
        // the vocal sound again.
        service.clearFaults();
        service.addFault (endpoint ("c-major", "/preview"), { .status = 404 });
        service.addFault (stalledAudio, { .delivery = Delivery::stallBeforeHeaders });
        // A copy, taken before the deletion, so that the very same vocal can be put back later.
        const auto vocal = *service.findVocal (id);

        app().select (id, true);
        ASSERT_TRUE (waitForStall()) << id;
        plugin->process();
        ASSERT_TRUE (isStagePlaying()) << id;

        service.deleteVocal (id);
        app().syncCatalog();
        ASSERT_TRUE (plugin->waitForSync());
        plugin->process();
        EXPECT_FALSE (isStagePlaying()) << id;

        // The file that it waited for arrives, and no render can follow.
        service.releaseStalls();
        waitForPool();
        plugin->process();
        EXPECT_FALSE (isStagePlaying()) << id;
        EXPECT_EQ (app().getState().vocal, id);

        service.clearFaults();
        service.putVocal (vocal);
        app().syncCatalog();
        ASSERT_TRUE (plugin->waitForSync());
        // The selection was kept, so once the vocal is back in the catalogue a plain play() is
        // enough to hear it.
        app().play();
        EXPECT_TRUE (plugin->processUntil ([&] { return firstSound (plugin->process()) >= 0; })) << id;
        app().stop();
    }
}

TEST_F (Selection, AStalePreviewIsPlayedOnlyWhenTheFreshOneIsSlowAndIsNotSwappedUnderTheStage)
{
    // Stores the old preview of the first vocal, then moves the selection away, so that the
    // revision leaves a stale file behind and the later click is a new selection.
    ASSERT_TRUE (selectAndRender ("a-minor"));
    ASSERT_TRUE (selectAndRender ("c-major"));
    ASSERT_TRUE (reviseVocal ("a-minor", 240.0));
    service.addFault (paths::previewAudio, { .delivery = Delivery::stallBeforeHeaders });

    app().select ("a-minor", true);
    ASSERT_TRUE (waitForStall());
    // The fresh preview gets 2.5 seconds: at 2,499 ms the keys are still silent, and at 2,501 the
    // stale one is used.
    plugin->advanceClock (2'499);
    app().timerCallback();
    EXPECT_EQ (firstSound (plugin->hear (60)), -1);

    plugin->advanceClock (2);
    ASSERT_TRUE (plugin->waitForAllKeys());
    ASSERT_TRUE (isStagePlaying());
    const auto staleClip = app().getCurrentClip().getSerial();

    // The fresh preview arrives while the stage is playing. Neither a pending render nor a new
    // serial may show up until processing has carried on further.
    service.releaseStalls();
    waitForPool();
    app().timerCallback();
    EXPECT_EQ (app().getEngine().getPendingRenders(), 0);
    EXPECT_EQ (app().getCurrentClip().getSerial(), staleClip);

    ASSERT_TRUE (plugin->processUntil ([&] { return app().getCurrentClip().getSerial() != staleClip; }));
    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_TRUE (sings (plugin->processor, 60, 240.0));
}

TEST_F (Selection, TheListRevisionFollowsWhatTheRowsDependOn)
{
    const auto take = plugin->importVowel ("take.wav");
    ASSERT_TRUE (selectAndRender ("a-minor"));
    // Background work that finished between two readings would change the revision too, so it has
    // to be over first.
    waitForPool();

    const struct
    {
        std::function<void()> action;
        bool changesRows;
    } cases[] {
        { [&] { app().play(); }, false },
        { [&] { app().setVolumeDb (-3.0f); }, false },
        { [&] { app().setKey (cMajor); }, true },
        { [&] { app().setListTab (ListTab::used); }, true },
        { [&] { app().setSearch ("amb"); }, true },
        { [&] { app().toggleFavourite ("a-minor"); }, true },
        { [&] { app().setUsed ("a-minor", true); }, true },
        { [&] { app().setHideDownloaded (true); }, true },
        { [&] { app().setSourceFilter (SourceFilter::own); }, true },
        { [&] { app().renameOwn (take, " take "); }, false },
        { [&] { app().renameOwn (take, "Hook"); }, true },
        { [&] { app().importInBackground ({}); }, true },
        { [&] { app().syncCatalog(); }, true },
        { [&] { account().signOut(); }, true },
    };

    for (const auto& c : cases)
    {
        const auto before = app().getListRevision();
        c.action();
        EXPECT_EQ (app().getListRevision() != before, c.changesRows) << &c - cases;
    }
}
} // namespace tavrel::test
