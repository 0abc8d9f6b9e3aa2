/*
 * Checks how the app behaves when the service is down, replies badly, demands an update or has a
 * newer version to offer. The tests set up the test server, trigger a sync, a tick or a restart,
 * wait, and compare the app's state with the requests that were sent. What the app remembers lies
 * in files in the data folder, so some tests edit these between plugin.reset() and restart(),
 * while no instance is there to write them.
 */
#include "library/app/AppTest.h"

#include "platform/Json.h"
#include "platform/Product.h"
#include "support/JsonDocuments.h"

namespace tavrel::test
{
using ServiceState = AppTest;

TEST_F (ServiceState, OfflineAndBack)
{
    // Lets the requests of the start finish, so that the selection below is what meets the stopped
    // server.
    waitForPool();
    service.stop();
    app().select ("a-minor", false);
    ASSERT_TRUE (waitUntil ([&] { return app().isOffline(); }));
    EXPECT_TRUE (app().hasPreviewFailed ("a-minor"));

    app().syncCatalog();
    ASSERT_TRUE (plugin->waitForSync());
    EXPECT_EQ (app().getCatalogStatus(), "offline");

    // Deleted while the app can't know. The vocal's absence at the end shows that coming back
    // online also synced the catalogue.
    service.deleteVocal ("d-major");
    ASSERT_TRUE (service.start());
    app().setBackgroundPrefetch (true);

    // While offline nothing is sent, not even the prefetch that was just switched on, until 15,000
    // ms have passed. The tick at that point also fetches the selected vocal's preview without
    // another click.
    EXPECT_FALSE (tickRequests (""));
    plugin->advanceClock (14'999);
    EXPECT_FALSE (tickRequests (""));

    plugin->advanceClock (1);
    ASSERT_TRUE (plugin->waitForAllKeys());
    ASSERT_TRUE (plugin->waitForSync());
    EXPECT_FALSE (app().isOffline());
    EXPECT_EQ (app().getCatalogStatus(), "");
    EXPECT_EQ (app().getLibrary().find ("d-major"), nullptr);
    EXPECT_TRUE (sings (plugin->processor, 60, amberHz));
}

TEST_F (ServiceState, AFailedSyncSaysWhyAndKeepsTheCatalogue)
{
    // The third reply succeeds but holds only a version, so it changes no vocals. The fourth
    // request then asks for changes since that version.
    for (const auto& [fault, status] : { std::pair<standin::Fault, const char*> { { .status = 503 }, "catalog 503" },
                                         { { .status = 200, .body = "[]" }, "bad catalog" },
                                         { { .status = 200, .body = R"({"catalog_version": "1+2:3"})" }, "" },
                                         { { .status = 404 }, "catalog 404" } })
    {
        service.clearFaults();
        service.clearRequests();
        service.addFault (paths::catalog, fault);

        app().syncCatalog();
        // The second call finds a sync under way and must not send another request.
        app().syncCatalog();
        ASSERT_TRUE (plugin->waitForSync());

        EXPECT_EQ (app().getCatalogStatus(), status);
        EXPECT_EQ (app().getLibrary().getVocals().size(), 3u);
        EXPECT_EQ (requestsTo (paths::catalog), 1u);
    }

    // The plus and the colon have to be escaped, as a bare + in a query is often read as a space.
    EXPECT_EQ (requestsTo (paths::catalog + juce::String ("?since=1%2B2%3A3")), 1u);
}

TEST_F (ServiceState, ACatalogueTooLargeOrTooCostlyToReadIsABadOneAndIsNotFetchedAgain)
{
    const std::string tooCostly = objectsOf (std::vector (maxJsonNames + 1, 1));
    // Spaces are valid in JSON, so only the length can be wrong with this one. The padding alone
    // fills the limit and the rest goes over it.
    const std::string tooLong =
        R"({"catalog_version": "v2", "vocals": [], "deleted": [])" + std::string (Api::maxCatalogueBytes, ' ') + "}";

    for (const auto& body : { tooCostly, tooLong })
    {
        service.clearRequests();
        // The fault applies once. A second fetch would get a good reply, and the status and the
        // request count would give it away.
        service.addFault (paths::catalog, { .status = 200, .body = body, .times = 1 });
        app().syncCatalog();
        ASSERT_TRUE (plugin->waitForSync());

        EXPECT_EQ (app().getCatalogStatus(), "bad catalog");
        EXPECT_EQ (app().getLibrary().getVocals().size(), 3u);
        EXPECT_FALSE (app().isOffline());

        // No reply would have made the app offline, and its probe would have fetched the catalogue again.
        plugin->advanceClock (60'000);
        EXPECT_FALSE (tickRequests (paths::catalog));
        EXPECT_EQ (requestsTo (paths::catalog), 1u);
    }
}

TEST_F (ServiceState, ACatalogueLongerThanOtherRepliesArrivesWhole)
{
    // Padded beyond the limit for other replies. The new name can only arrive if the body was read
    // to its closing brace.
    service.addFault (paths::catalog,
                      { .status = 200,
                        .body = R"({"catalog_version": "v2", "vocals": [{"id": "a-minor", "name": "Renamed"}])"
                                + std::string (Api::maxReplyBytes, ' ') + "}",
                        .times = 1 });
    app().syncCatalog();
    ASSERT_TRUE (plugin->waitForSync());

    EXPECT_EQ (app().getCatalogStatus(), "");
    ASSERT_NE (app().getLibrary().find ("a-minor"), nullptr);
    EXPECT_EQ (app().getLibrary().find ("a-minor")->name, "Renamed");
}

TEST_F (ServiceState, ANumberOutOfRangeInASyncLosesOnlyItsValue)
{
    // 1e400 is above the largest double, about 1.8e308, and 1e-400 below the smallest, about
    // 4.9e-324. Both are read as 0, and the fields around them are kept.
    service.addFault (paths::catalog,
                      { .status = 200,
                        .body = R"({"catalog_version": "v2", "vocals": [{"id": "a-minor", "name": "kept", "bpm": 1e400,
                                    "duration": 1e-400, "is_loop": true}]})",
                        .times = 1 });
    app().syncCatalog();
    ASSERT_TRUE (plugin->waitForSync());

    EXPECT_EQ (app().getCatalogStatus(), "");
    EXPECT_EQ (app().getLibrary().getCatalogVersion(), "v2");
    EXPECT_EQ (app().getLibrary().getVocals().size(), 3u);

    const auto* vocal = app().getLibrary().find ("a-minor");
    ASSERT_NE (vocal, nullptr);
    EXPECT_EQ (vocal->name, "kept");
    EXPECT_EQ (vocal->bpm, 0.0);
    EXPECT_EQ (vocal->duration, 0.0);
    EXPECT_TRUE (vocal->isLoop);
}

TEST_F (ServiceState, UpdateRequiredAndLifted)
{
    service.setOwned ("c-major", true);
    ASSERT_TRUE (plugin->signIn (service));
    app().keep ("c-major");
    ASSERT_TRUE (waitForState ("c-major", VocalState::downloaded));

    ASSERT_TRUE (selectAndRender ("a-minor"));
    // Saved while the preview is still allowed, to be restored after the requirement is lifted.
    const auto project = plugin->save();
    app().play();
    plugin->process();

    service.setSupported (false);
    app().syncCatalog();
    ASSERT_TRUE (waitUntil ([&] { return app().updateRequired(); }));
    EXPECT_EQ (app().updateRequiredUrl(), product::downloadPageUrl) << "the stand-in's address is not https";

    app().play();
    plugin->process (1);
    EXPECT_FALSE (app().getEngine().isStagePlaying());
    EXPECT_FALSE (app().hasLocalAudio ("a-minor"));
    // Only the vocal that the account owns is still listed.
    EXPECT_EQ (app().getLibrary().count (ListTab::all), 1);

    service.clearRequests();
    // The requirement is remembered across the restart, so even with prefetching on there must be
    // no request for the catalogue or a vocal. Waiting for the pool below gives a stray one time
    // to show up in the count.
    restart ({ .backgroundPrefetch = true });
    EXPECT_TRUE (app().updateRequired());
    app().select ("d-major", true);
    app().keep ("d-major");
    EXPECT_EQ (app().errorFor ("d-major"), "update_required");
    waitForPool();

    ASSERT_TRUE (selectAndRender ("c-major"));
    EXPECT_TRUE (isFullQuality (plugin->hear (60)));
    EXPECT_EQ (requestsTo (paths::catalog) + requestsTo (paths::vocal), 0u);

    service.setSupported (true);
    restart();
    plugin->restore (project);
    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_FALSE (app().updateRequired());
    EXPECT_EQ (app().getLibrary().count (ListTab::all), 3);
    EXPECT_TRUE (sings (plugin->processor, 60, amberHz));
}

TEST_F (ServiceState, AVocalThatMayNoLongerPlayIsSilentFromMidiUntilItMayAgain)
{
    const auto isSilent = [&] { return levelDb (plugin->hear (60)) < -50.0; };
    // Changes the server's answer, asks for it and waits until the app has taken it over:
    // updateRequired() is the opposite of supported.
    const auto setSupported = [&] (bool supported)
    {
        service.setSupported (supported);
        app().checkVersionGate();
        return waitUntil ([&] { return app().updateRequired() != supported; });
    };

    service.setOwned ("c-major", true);
    ASSERT_TRUE (plugin->signIn (service));
    ASSERT_TRUE (selectAndRender ("a-minor"));
    ASSERT_TRUE (sings (plugin->processor, 60, amberHz));

    ASSERT_TRUE (setSupported (false));
    EXPECT_TRUE (isSilent());
    ASSERT_TRUE (setSupported (true));
    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_TRUE (sings (plugin->processor, 60, amberHz));

    ASSERT_TRUE (selectAndRender ("c-major"));
    ASSERT_TRUE (waitForState ("c-major", VocalState::downloaded));
    ASSERT_TRUE (plugin->waitForAllKeys());
    ASSERT_TRUE (setSupported (false));
    EXPECT_TRUE (isFullQuality (plugin->hear (60))) << "an owned vocal still plays";

    // The gate is still closed, so the vocal played only because the account owns it. Without the
    // account it falls silent, and signing in brings it back.
    account().signOut();
    EXPECT_TRUE (isSilent());
    ASSERT_TRUE (plugin->signIn (service));
    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_TRUE (isFullQuality (plugin->hear (60)));
}

TEST_F (ServiceState, TheGateKeepsASecureAddressAndBindsOnlyThisVersion)
{
    service.addFault (paths::version,
                      { .status = 200, .body = R"({"supported": false, "url": "https://get.example/"})" });
    restart();
    ASSERT_TRUE (waitUntil ([&] { return app().updateRequired(); }));
    EXPECT_EQ (app().updateRequiredUrl(), "https://get.example/");

    plugin.reset();
    // A requirement stored for another version must not hold for this one.
    ASSERT_TRUE (writeJsonFile (dataFolder().getChildFile ("settings.json"),
                                jsonObject ({ { "update_required_for", "0.9.0" } })));
    restart();
    EXPECT_FALSE (app().updateRequired());
}

TEST_F (ServiceState, TheLatestVersionIsAskedForOnceADayAndCanBeDismissed)
{
    const auto restartAfterHours = [&] (int hours)
    {
        // The start's own check has to be over and the instance gone before the file is edited, or
        // its settings could replace the edited ones.
        waitForPool();
        plugin.reset();

        AppSettings settings (dataFolder().getChildFile ("settings.json"));
        settings.load();
        // Moves the last check into the past, as if that many hours had gone by.
        settings.updateCheckedMs -= juce::RelativeTime::hours (hours).inMilliseconds();
        settings.save();

        service.clearRequests();
        restart();
        waitForPool();
        // The version is requested once per start however recent the last check is. Only whether
        // the latest version is taken up depends on the hours.
        EXPECT_EQ (requestsTo (paths::version + ("?platform=" + Api::platform()) + "&current=" + product::version), 1u);
        return app().updateOffer().value_or (UpdateOffer()).version;
    };

    waitForPool();
    service.setLatestVersion ("91.1.0");
    EXPECT_EQ (restartAfterHours (23), "");
    // Adds up with the 23 hours before to a full day, since the start in between left the time of
    // the last check alone.
    EXPECT_EQ (restartAfterHours (1), "91.1.0");

    app().dismissUpdate();
    EXPECT_EQ (restartAfterHours (24), "");

    service.setLatestVersion ("91.2.0");
    // Dismissing 91.1.0 silenced that version only, so a newer one is offered again.
    EXPECT_EQ (restartAfterHours (24), "91.2.0");
}

TEST_F (ServiceState, MarkingACatalogueVocalUsedIsReportedOnce)
{
    ASSERT_TRUE (plugin->signIn (service));
    // An own recording is marked as well, but the server must not hear of it.
    app().setUsed (plugin->importVowel ("take.wav"), true);

    // Only the first call changes the mark to used. The repeat and the removal of the mark send
    // nothing, which leaves one event.
    for (const auto used : { true, true, false })
        app().setUsed ("a-minor", used);

    waitForPool();
    ASSERT_EQ (service.getEvents().size(), 1u);
    EXPECT_EQ (service.getEvents()[0].kind, "used");
    EXPECT_EQ (service.getEvents()[0].vocalId, "a-minor");
}
} // namespace tavrel::test
