/*
 * Drives the whole plugin against a test server, from the first sync through preview, purchase and
 * render to an exported file, and judges it by sound, by file content and by the requests the
 * server recorded. The tests share the fixture's plugin and service: restart() brings up a new
 * plugin on the same data folder, and after plugin.reset() there is none until restart().
 * Downloads and renders finish in the background, so a test waits for them before it looks at a
 * result.
 */
#include "library/app/AppTest.h"

#include "audio/render/SourceAudio.h"

namespace tavrel::test
{
using MainRoad = AppTest;

TEST_F (MainRoad, FromTheFirstSyncToAnExportedFile)
{
    ASSERT_EQ (app().getLibrary().getVocals().size(), 3u);
    EXPECT_EQ (service.getRequests (paths::catalog).at (0).target, paths::catalog);
    EXPECT_FALSE (app().hasLocalAudio ("d-major"));

    app().setKey (cMajor);
    ASSERT_TRUE (selectAndRender ("d-major"));
    EXPECT_EQ (app().keyFitText(), utf8 ("Moved down 2 to fit C major \u00b7 0:00"));
    EXPECT_TRUE (singsEveryKey (plugin->processor, middleCHz));
    // Kept as the reference for the full file further down: the same note must come out 6 dB
    // louder, within 0.5 dB, which shows that the paid audio has replaced the preview.
    const auto previewDb = levelDb (plugin->hear (60));

    service.buyCredits (2);
    ASSERT_TRUE (plugin->signIn (service));
    app().keep ("d-major");
    EXPECT_EQ (app().vocalState ("d-major"), VocalState::claiming);
    ASSERT_TRUE (waitForState ("d-major", VocalState::downloaded));
    EXPECT_EQ (account().getProfile().balance, 1);

    ASSERT_TRUE (plugin->waitForAllKeys());
    const auto played = plugin->hear (60, 0.4);
    EXPECT_NEAR (levelDb (plugin->hear (60)) - previewDb, 6.0, 0.5);

    const auto file = app().exportForDrag();
    EXPECT_EQ (file, defaultRendersFolder().getChildFile ("TVL-0003 - C major.wav"));
    EXPECT_EQ (app().exportForDrag(), file);

    // release() hands the stream to the reader, and the true makes JUCE delete it if the reader
    // can't be opened, so it has one owner either way.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_EQ (reader->sampleRate, plugin->processor.getSampleRate());

    // Subtracts what was played from what was exported. The two must be equally long for this,
    // hence the capture of 0.4 above and the check on the sample counts.
    auto difference = SourceAudio::load (file)->buffer;
    ASSERT_EQ (difference.getNumChannels(), 2);
    ASSERT_EQ (difference.getNumSamples(), played.getNumSamples());

    for (int channel = 0; channel < 2; ++channel)
        difference.addFrom (channel, 0, played, channel, 0, played.getNumSamples(), -1.0f);

    // The first 64 samples are left out as the attack of the played note. After them 1e-6 allows
    // about eight steps of a 24-bit sample, one step being 1 / 8,388,608.
    constexpr int noteAttack = 64;
    EXPECT_LT (difference.getMagnitude (noteAttack, difference.getNumSamples() - noteAttack), 1e-6f);

    // The catalogue, the previews and the files are nobody's business: only the account's own requests say who asks.
    app().syncCatalog();
    ASSERT_TRUE (waitUntil ([&] { return service.getRequests (paths::catalog).size() == 2; }));

    const auto isTheAccounts = [] (const juce::String& target)
    {
        return target == paths::me || target == paths::events || target == paths::handoff
               || (target.startsWith (paths::vocal) && (target.endsWith ("/claim") || target.endsWith ("/file")));
    };

    const auto token = service.getTokens()[0];

    for (const auto& request : service.getRequests())
    {
        // Cuts both ways: an account request without the token fails, and so does a preview or
        // catalogue request that carries it.
        EXPECT_EQ (request.headers["Authorization"], isTheAccounts (request.target) ? "Bearer " + token : "")
            << request.target;
        EXPECT_FALSE ((request.target + request.body).contains (token));
    }
}

TEST_F (MainRoad, ARestartPlaysFromTheCacheWithTheServerGone)
{
    service.setOwned ("a-minor", true);
    ASSERT_TRUE (plugin->signIn (service));
    ASSERT_TRUE (selectAndRender ("c-major"));
    app().select ("a-minor", false);
    ASSERT_TRUE (waitForState ("a-minor", VocalState::downloaded));

    // The server goes before the restart, so whatever the new instance plays has to come from
    // disk.
    service.stop();
    restart();
    ASSERT_TRUE (waitUntil ([&] { return app().isOffline() && account().isSignedIn(); }));

    ASSERT_TRUE (selectAndRender ("a-minor"));
    EXPECT_TRUE (isFullQuality (plugin->hear (60)));
    ASSERT_TRUE (selectAndRender ("c-major"));
    EXPECT_TRUE (sings (plugin->processor, 60, middleCHz));

    EXPECT_FALSE (app().hasLocalAudio ("d-major"));
    EXPECT_TRUE (waitUntil ([&] { return app().downloadedCounts() == DownloadedCounts { 2, 3 }; }));
}

TEST_F (MainRoad, DestroyingAnInstanceInMidDownloadAndMidRenderIsClean)
{
    const auto take = plugin->importVowel ("take.wav");
    service.addFault (paths::previewAudio, { .delivery = Delivery::stallInBody });

    // The first time another instance keeps the pool alive, so the download ends with nobody to answer to.
    for (const auto isLastInstance : { false, true })
    {
        auto other = isLastInstance ? nullptr : std::make_unique<Plugin>();
        const auto* id = isLastInstance ? "a-minor" : "c-major";

        // The order puts both kinds of work in flight: the stall shows that the download is in
        // mid-body, and selecting the recording then starts a render before the instance goes.
        app().select (id, true);
        ASSERT_TRUE (waitForStall());
        app().select (take, true);
        plugin->process();
        plugin.reset();

        service.releaseStalls();
        ASSERT_TRUE (waitUntil ([&] { return service.getNumStalled() == 0; }));
        restart();
        waitForPool();
        // With another instance alive the download still ends up in the cache; without one it
        // leaves nothing. The two passes use different vocals, so the first one's file can't
        // answer for the second.
        EXPECT_EQ (app().hasLocalAudio (id), ! isLastInstance);
    }

    EXPECT_EQ (cacheFolder().getNumberOfChildFiles (juce::File::findFiles), 2) << "one preview and its stamp";
}

TEST_F (MainRoad, MalformedDataFilesGiveDefaults)
{
    // In turn a document cut short, nesting 100,000 deep, and valid JSON whose values have the
    // wrong types.
    for (const auto& content : { juce::String ("{\"vocals\": [{\"id\": "), juce::String::repeatedString ("[", 100'000),
                                 juce::String (R"({"vocals": 7, "used": {}, "save_folder": [], "balance": "x"})") })
    {
        plugin.reset();

        for (const auto* name : { "catalog.json", "settings.json", "state.json", "account.json", "renders-index.json" })
            ASSERT_TRUE (dataFolder().getChildFile (name).replaceWithText (content));

        restart();
        EXPECT_TRUE (app().getLibrary().getVocals().empty());
        EXPECT_EQ (app().getLibrary().getMarks(), Marks());
        EXPECT_TRUE (app().getSettings().askBeforeSpending);

        ASSERT_TRUE (plugin->waitForSync());
        ASSERT_TRUE (selectAndRender ("a-minor"));
        EXPECT_EQ (app().exportForDrag().getParentDirectory(), defaultRendersFolder());
    }
}
} // namespace tavrel::test
