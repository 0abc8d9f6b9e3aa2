/*
 * Works the top bar and the update gate as a user would, while the tests change what the service
 * answers. Clicks, drags and wheel turns go in through the window, and results are read from the
 * app, the widgets, the sound and the list of opened pages. An answer from the service takes
 * effect later, so the helpers that change it wait for the effect before they return.
 */
#include "platform/Folders.h"
#include "platform/Product.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Editor.h"
#include "ui/views/LibraryPanel.h"
#include "ui/views/TopBar.h"
#include "ui/views/UpdateGate.h"
#include "ui/views/topbar/VolumeScale.h"
#include "ui/widgets/DownloadBar.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace ui;
using testing::ElementsAre;

class Bar : public EditorTest
{
protected:
    /** An instance asks for the latest version only once a day, so this one forgets that it has. */
    void offerVersion (const juce::String& version)
    {
        // The new version is set and the settings file deleted while no instance runs, so that the
        // next one asks at its start.
        closeEditor();
        plugin.reset();
        dataFolder().getChildFile ("settings.json").deleteFile();
        service.setLatestVersion (version);
        restart();
        ASSERT_TRUE (waitUntil ([this] { return isShown<UpdatePill>(); }));
    }

    void setSupported (bool supported)
    {
        service.setSupported (supported);
        app().checkVersionGate();
        ASSERT_TRUE (waitUntil ([&] { return app().updateRequired() != supported; }));
    }
};

TEST_F (Bar, ItsKeysShowTheProjectAndTheAccountAndOpenTheirSheets)
{
    std::vector<SheetName> opened;
    // The bar's callback is replaced, so the clicks are noted and no sheet opens over the keys
    // that are still to be clicked.
    get<TopBar>().openSheet = [&] (SheetName name, const juce::String&) { opened.push_back (name); };

    click ("Set your key");
    click ("Sign in");
    click ("Settings");

    app().setKey (parseKey ("D#m"));
    EXPECT_EQ (get<KeyButton>().getLabel(), "Eb minor");
    EXPECT_EQ (get<KeyButton>().getWidth(), get<KeyButton>().preferredWidth());

    service.buyCredits (1);
    ASSERT_TRUE (plugin->signIn (service));
    click ("1 credit");

    EXPECT_THAT (opened, ElementsAre (SheetName::key, SheetName::signIn, SheetName::settings, SheetName::credits));
}

TEST_F (Bar, TheVolumeSetsTheLevelThatIsHeard)
{
    app().select ("a-minor", false);
    ASSERT_TRUE (plugin->waitForClip());

    // One block goes by first, so that a change of volume has settled before the note is measured.
    const auto heardDb = [this]
    {
        plugin->process (4096);
        return levelDb (plugin->hear (60));
    };

    auto& volume = get<Volume>();
    const auto unityDb = heardDb();

    window().drag ({ volume, 85, 15 }, { 200, 0 });
    EXPECT_NEAR (heardDb() - unityDb, 6.0, 0.05);

    window().drag ({ volume, 85, 15 }, { -200, 0 });
    EXPECT_LT (heardDb(), -150.0);

    // The click lands on 0.5 of the scale, which is half the amplitude: 20 * log10(0.5) = -6.02
    // dB. From there the wheel moves by a quarter of its delta: 0.1 gives 0.525, and the reversed
    // 0.2 takes off 0.05.
    window().click ({ volume, 85, 15 });
    EXPECT_NEAR (heardDb() - unityDb, -6.02, 0.05);

    window().wheel (volume, 0.1f);
    EXPECT_NEAR (volumePositionOf (app().getState().volumeDb), 0.525f, 0.001f);
    window().wheel (volume, 0.2f, true);
    EXPECT_NEAR (volumePositionOf (app().getState().volumeDb), 0.475f, 0.001f);

    window().doubleClick (volume);
    EXPECT_NEAR (heardDb(), unityDb, 0.01);

    const auto saved = plugin->save();
    app().setVolumeDb (-20.0f);
    EXPECT_EQ (volume.getValue(), -20.0f);
    plugin->restore (saved);
    EXPECT_EQ (volume.getValue(), 0.0f);
}

TEST (VolumeScale, ReadsInWholeDecibels)
{
    // The readings fit a gain of twice the position squared: 0.354 gives 0.25, or -12 dB, and 1.0
    // gives 2, or +6 dB. Both 0.70 (-0.2 dB) and 0.715 (+0.2 dB) read as 0 without a sign.
    // Positions beyond either end are held to it.
    const std::pair<float, const char*> cases[] = { { -1.0f, "Off" },     { 0.004f, "Off" }, { 0.005f, "-86 dB" },
                                                    { 0.354f, "-12 dB" }, { 0.70f, "0 dB" }, { 0.715f, "0 dB" },
                                                    { 0.84f, "+3 dB" },   { 1.0f, "+6 dB" }, { 3.0f, "+6 dB" } };

    for (const auto& [position, text] : cases)
        EXPECT_EQ (volumeText (volumeDbAt (position)), text) << position;
}

TEST_F (Bar, ThePillOpensTheDownloadPageUntilItIsDismissed)
{
    EXPECT_FALSE (isShown<UpdatePill>());
    offerVersion ("1.2.0");

    auto& pill = get ("Tavrel 1.2.0 is ready. Click to get it; x hides it until the next one");
    // The x begins 22 pixels from the right edge: a click at 23 opens the page, and one at 22
    // hides the pill. The drag ends outside the pill, so it opens nothing.
    window().click ({ pill, pill.getWidth() - 23, 13 });
    window().drag (pill, { 0, 100 });
    EXPECT_EQ (plugin->openedUrls, juce::StringArray (product::downloadPageUrl));

    window().click ({ pill, pill.getWidth() - 22, 13 });
    EXPECT_FALSE (isShown<UpdatePill>());
    EXPECT_EQ (plugin->openedUrls.size(), 1);

    restart();
    EXPECT_FALSE (isShown<UpdatePill>());
}

TEST_F (Bar, NothingOverlapsWhenEverythingShows)
{
    offerVersion ("1.2.0");
    service.buyCredits (1'000'000);
    ASSERT_TRUE (plugin->signIn (service));
    app().setKey (parseKey ("Bb major"));

    service.stop();
    app().syncCatalog();
    ASSERT_TRUE (waitUntil ([this] { return isShown<OfflineTag>(); }));

    const auto controls = findAll (get<TopBar>());
    // The count comes first, since a control that was not shown would let the check of the pairs
    // pass unnoticed.
    ASSERT_EQ (controls.size(), 6u);

    for (const auto* one : controls)
        for (const auto* other : controls)
            EXPECT_TRUE (one == other || ! one->getBounds().expanded (10).intersects (other->getBounds()))
                << one->getTitle() << " crowds " << other->getTitle();
}

TEST_F (Bar, TheGateYieldsToTheUsersVocalsUntilTheNextRequirement)
{
    app().select ("a-minor", false);
    EXPECT_FALSE (isShown<UpdateGate>());
    setSupported (false);
    EXPECT_FALSE (isShown<LibraryPanel>());

    click ("Update");
    click ("Why?");
    window().click (get<DownloadBar>());
    EXPECT_EQ (plugin->openedUrls,
               juce::StringArray (app().updateRequiredUrl(), product::helpPageUrl, app().updateRequiredUrl()));

    click ("Show my vocals");
    // A change that has nothing to do with the version must not bring the gate back.
    app().setVolumeDb (-3.0f);
    EXPECT_FALSE (isShown<UpdateGate>());
    EXPECT_TRUE (isShown<LibraryPanel>());
    EXPECT_EQ (app().getState().list, ListTab::downloaded);

    // Being supported again ends the user's choice, so the next refusal shows the gate anew.
    setSupported (true);
    setSupported (false);
    EXPECT_TRUE (isShown<UpdateGate>());
}
} // namespace
} // namespace tavrel::test
