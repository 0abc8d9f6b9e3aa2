#include "library/app/AppTest.h"

namespace tavrel::test
{
using Downloads = AppTest;

TEST_F (Downloads, KeepAsksNothingOfTheServiceWhenItCannotSucceed)
{
    app().keep ("a-minor");
    EXPECT_EQ (app().errorFor ("a-minor"), "signed_out");

    ASSERT_TRUE (plugin->signIn (service));
    app().keep ("a-minor");
    EXPECT_EQ (app().errorFor ("a-minor"), "no_credits");

    // A request would be sent from a pool thread, so a count of zero means something once the jobs
    // are over.
    waitForPool();
    EXPECT_EQ (requestsTo (paths::vocal), 0u);
}

TEST_F (Downloads, AFailedClaimLeavesItsWord)
{
    service.buyCredits (1);
    ASSERT_TRUE (plugin->signIn (service));

    for (const auto& [status, word] : { std::pair { 404, "not_available" },
                                        { 429, "slow_down" },
                                        { 500, "server" },
                                        { 403, "blocked" },
                                        { 426, "update_required" } })
    {
        service.addFault (endpoint ("a-minor", "/claim"), { .status = status, .times = 1 });
        app().keep ("a-minor");
        // Starting a claim clears the word of the round before. The new answer cannot be in yet,
        // as this thread has not run its message loop since.
        EXPECT_EQ (app().errorFor ("a-minor"), "");

        ASSERT_TRUE (waitForState ("a-minor", VocalState::previewOnly));
        EXPECT_EQ (app().errorFor ("a-minor"), word);
        // 426 stands last in the list, so the four statuses before it are seen to leave the flag
        // unset.
        EXPECT_EQ (app().updateRequired(), status == 426);
    }
}

TEST_F (Downloads, CreditsThatArriveByAnyRoadEndTheWordThatThereAreNone)
{
    ASSERT_TRUE (plugin->signIn (service));
    app().keep ("a-minor");
    app().keep ("c-major");
    ASSERT_EQ (app().errorFor ("a-minor"), "no_credits");

    // Bought on another computer, and seen by a refresh of the account.
    service.buyCredits (40);
    // No keep follows: the new balance alone has to clear the word on both vocals, and neither is
    // bought by it.
    account().refreshMe();
    ASSERT_TRUE (waitUntil ([&] { return account().getProfile().balance == 40; }));

    EXPECT_EQ (app().errorFor ("a-minor"), "");
    EXPECT_EQ (app().errorFor ("c-major"), "");
    EXPECT_EQ (app().vocalState ("a-minor"), VocalState::previewOnly);
}

TEST_F (Downloads, ADownloadThatWasCutShortIsRepeatedForFree)
{
    service.buyCredits (2);
    ASSERT_TRUE (plugin->signIn (service));
    // The claim goes through and its credit is spent; the fault hits the transfer of the audio
    // after it.
    service.addFault (paths::fullAudio, { .delivery = Delivery::cutBody, .times = 1 });

    app().keep ("a-minor");
    // A second call while the first is under way must not claim again. The single claim counted at
    // the end covers this call and the later retry.
    app().keep ("a-minor");
    ASSERT_TRUE (waitForState ("a-minor", VocalState::owned));
    EXPECT_EQ (app().errorFor ("a-minor"), "network");

    app().keep ("a-minor");
    ASSERT_TRUE (waitForState ("a-minor", VocalState::downloaded));
    EXPECT_EQ (app().errorFor ("a-minor"), "");
    EXPECT_EQ (requestsTo (endpoint ("a-minor", "/claim")), 1u);
    // Two credits bought less one claim leaves one, although the download ran twice.
    EXPECT_EQ (service.getBalance(), 1);
}

TEST_F (Downloads, CreditsThatArriveForAVocalAreOfferedButNotSpent)
{
    struct Asked : App::Listener
    {
        void askToSpend (const juce::String& id) override { ids.add (id); }
        juce::StringArray ids;
    } asked;

    ASSERT_TRUE (plugin->signIn (service));
    app().addListener (&asked);
    app().keep ("a-minor");
    app().buyCredits ("a-minor");
    service.buyCredits (10);

    // An EXPECT lets a timeout go on to removeListener, which has to run before the listener on
    // the stack is destroyed.
    EXPECT_TRUE (waitUntil ([&] { return ! asked.ids.isEmpty() && ! plugin->openedUrls.isEmpty(); }));
    app().removeListener (&asked);

    EXPECT_EQ (asked.ids, juce::StringArray ("a-minor"));
    EXPECT_EQ (app().errorFor ("a-minor"), "");
    EXPECT_EQ (service.getBalance(), 10);

    // Keeping the vocal that waits is the consent to spend, and it empties the waiting id.
    app().keep (app().getSpendWaiting());
    EXPECT_EQ (app().getSpendWaiting(), "");
    EXPECT_TRUE (waitForState ("a-minor", VocalState::downloaded));
}

TEST_F (Downloads, TheSelectedVocalFollowsTheAccountBetweenItsTwoFiles)
{
    // The account owns the vocal before anyone signs in, so signing in brings the full file
    // without a call to keep.
    service.setOwned ("a-minor", true);
    ASSERT_TRUE (selectAndRender ("a-minor"));

    ASSERT_TRUE (plugin->signIn (service));
    ASSERT_TRUE (waitForState ("a-minor", VocalState::downloaded));
    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_TRUE (isFullQuality (plugin->hear (60)));

    account().signOut();
    // The change of file renders the keys anew, so the wait comes before listening.
    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_FALSE (isFullQuality (plugin->hear (60)));
}

TEST_F (Downloads, AStaleFullFileIsRefreshedQuietlyAndAFailureRests)
{
    service.setOwned ("a-minor", true);
    ASSERT_TRUE (plugin->signIn (service));
    app().select ("a-minor", false);
    ASSERT_TRUE (waitForState ("a-minor", VocalState::downloaded));
    ASSERT_TRUE (plugin->waitForAllKeys());
    ASSERT_TRUE (reviseVocal ("a-minor", 240.0));

    const auto address = endpoint ("a-minor", "/file");
    service.addFault (address, { .status = 500, .times = 1 });
    // Counting starts afresh, so the download made before the revision is left out.
    service.clearRequests();

    // The first round's select sends the request that fails. After 299,999 ms the second select
    // sends none and the count stays at 1. One more millisecond completes the 300,000 ms rest, and
    // the select after the loop fetches the new audio.
    for (const auto waitMs : { 299'999, 1 })
    {
        app().select ("a-minor", false);
        EXPECT_EQ (app().vocalState ("a-minor"), VocalState::downloaded);
        waitForPool();
        EXPECT_EQ (requestsTo (address), 1u);
        EXPECT_EQ (app().errorFor ("a-minor"), "");
        plugin->advanceClock (waitMs);
    }

    app().select ("a-minor", false);
    EXPECT_TRUE (waitUntil ([&] { return static_cast<bool> (sings (plugin->processor, 60, 240.0)); }));
}

TEST_F (Downloads, PreviewsThatKeepFailingDoNotStarveTheOthers)
{
    // One vocal fails at its endpoint and another at its audio file, which leaves d-major as the
    // one of three that arrives.
    service.addFault (endpoint ("a-minor", "/preview"), { .status = 403 });
    service.addFault (paths::previewAudio + juce::String ("c-major"), { .status = 500 });
    app().setBackgroundPrefetch (true);

    ASSERT_TRUE (waitUntil ([&] { return app().downloadedCounts() == DownloadedCounts { 1, 3 }; }));
    EXPECT_TRUE (app().hasLocalAudio ("d-major"));
    EXPECT_FALSE (tickRequests (paths::vocal));
    // One request for each vocal: c-major's counts as well, since its fault lies on the audio
    // path.
    EXPECT_EQ (requestsTo (paths::vocal), 3u);

    service.clearFaults();
    // The clock has not moved, so the rest that holds back the background fetch does not hold back
    // a selection.
    EXPECT_TRUE (selectAndRender ("a-minor")) << "a click tries again at once";
}

TEST_F (Downloads, TheBackgroundFetchRestsForAsLongAsTheServiceAsksAcrossTheCountersWrap)
{
    // The prefix matches all vocals, so whichever is asked for first gets the 429, and the others
    // have to wait with it.
    service.addFault (paths::vocal, { .status = 429, .headers = { { "Retry-After", "120" } }, .times = 1 });
    app().setBackgroundPrefetch (true);
    ASSERT_TRUE (waitUntil ([&] { return requestsTo (paths::vocal) == 1; }));
    waitForPool();

    EXPECT_FALSE (tickRequests (paths::vocal));
    // The 120 seconds are 120,000 ms: a tick at 119,999 still asks nothing, and the next
    // millisecond ends the rest.
    plugin->advanceClock (119'999);
    EXPECT_FALSE (tickRequests (paths::vocal));

    plugin->advanceClock (1);
    EXPECT_TRUE (waitUntil ([&] { return app().downloadedCounts() == DownloadedCounts { 3, 3 }; }));
}

TEST_F (Downloads, SavedVocalsAreThoseWithAFileInTheCacheOwnRecordingsAside)
{
    plugin->importVowel ("take.wav");
    // The files are put in place while the fixture has no instance running, so the next one finds
    // them when it starts.
    plugin.reset();

    const AudioCache cache (cacheFolder());
    ASSERT_TRUE (cache.path ("a-minor", CacheKind::preview).replaceWithText ("a preview"));
    ASSERT_TRUE (cache.path ("c-major", CacheKind::full).replaceWithText ("a full file, without its preview"));
    // This file is empty and does not count. With the import left out too, a-minor and c-major
    // make two of three.
    ASSERT_TRUE (cache.path ("d-major", CacheKind::preview).create());

    restart();
    EXPECT_TRUE (waitUntil ([&] { return app().downloadedCounts() == DownloadedCounts { 2, 3 }; }));
}

TEST_F (Downloads, OneInstanceKeepsTheCacheWholeAndFreshAndAnotherTakesOver)
{
    const AudioCache cache (cacheFolder());
    std::optional<Plugin> first (PluginOptions { .backgroundPrefetch = true });
    ASSERT_TRUE (waitUntil ([&] { return first->app.downloadedCounts() == DownloadedCounts { 3, 3 }; }));

    app().setBackgroundPrefetch (true);
    // The sync runs in the fixture's instance, so this one knows that c-major is stale, yet it
    // leaves the fetching to the first while that lives.
    ASSERT_TRUE (reviseVocal ("c-major", 240.0));
    waitForPool();
    EXPECT_FALSE (tickRequests (paths::vocal));

    first.reset();
    const auto revised = app().getLibrary().find ("c-major")->updatedAt;
    EXPECT_TRUE (waitUntil ([&] { return cache.readStamp ("c-major", CacheKind::preview) == revised; }));
    waitForPool();

    ASSERT_TRUE (cache.path ("d-major", CacheKind::preview).deleteFile());
    // The deleted file is noticed at the next survey of the cache, so the clock moves on by one
    // period.
    plugin->advanceClock (AppTiming().surveyPeriodMs);
    EXPECT_TRUE (waitUntil ([&] { return app().hasLocalAudio ("d-major"); }));
    // Three requests filled the cache, one renewed c-major and one replaced d-major.
    EXPECT_EQ (requestsTo (paths::vocal), 5u);
}
} // namespace tavrel::test
