/*
 * Runs the app's saves, an export, a purchase and an import while FullDisk leaves little or no
 * room, and then once more with room. SetUp leaves a signed-in session whose files are already
 * written, and the test compares the bytes on disk after each round with those taken at the start.
 */
#include "library/app/AppTest.h"
#include "platform/Json.h"
#include "platform/WholeFile.h"
#include "service/Credentials.h"
#include "support/FullDisk.h"

namespace tavrel::test
{
namespace
{
class SavesOnAFullDisk : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        service.buyCredits (3);
        ASSERT_TRUE (plugin->signIn (service));
        own = plugin->importVowel ("Own take.wav");
        app().toggleFavourite ("c-major");
        app().setAskBeforeSpending (false);
        app().setKey (cMajor);
        ASSERT_TRUE (selectAndRender ("d-major"));
        ASSERT_NE (app().exportForDrag(), juce::File());
    }

    // A file that cannot be read counts as an empty block, so a lost file shows up as a difference
    // from the earlier bytes instead of ending the test here.
    static std::map<juce::String, juce::MemoryBlock> dataFiles()
    {
        std::map<juce::String, juce::MemoryBlock> files;

        for (const auto* name : { "catalog.json", "state.json", "settings.json", "renders-index.json", "account.json" })
            files[name] = readWholeFile (dataFolder().getChildFile (name)).value_or (juce::MemoryBlock());

        files["credentials.dat"] = readWholeFile (Credentials::path()).value_or (juce::MemoryBlock());
        return files;
    }

    // Counts in both folders, since the credentials have a folder of their own.
    static int numStaged()
    {
        return dataFolder().getNumberOfChildFiles (juce::File::findFiles, "*.part")
               + Credentials::path().getParentDirectory().getNumberOfChildFiles (juce::File::findFiles, "*.part");
    }

    // Waits for the keep to settle, whether it succeeded or failed; the caller checks which.
    [[nodiscard]] bool waitForKeep (const juce::String& id)
    {
        return waitUntil (
            [&]
            {
                const auto state = app().vocalState (id);
                return state != VocalState::claiming && state != VocalState::downloading;
            });
    }

    juce::String own;
};
} // namespace

TEST_F (SavesOnAFullDisk, FailWithoutDamageAndWithoutPassingForSuccess)
{
    const auto before = dataFiles();
    const auto take = writeVowel (scratch ("Second take.wav"), { .seconds = 0.4, .sampleRate = 22050.0 });

    for (const rlim_t room : { 0, 64, 1000 })
    {
        {
            // Limited to this inner scope, so the checks after it read the files with the limit
            // gone.
            const FullDisk disk (room);
            app().toggleFavourite ("a-minor");
            app().setAskBeforeSpending (room % 2 == 0);
            app().renameOwn (own, "Renamed at " + juce::String (room));

            // The rooms 0, 64 and 1000 give 1, 5 and 1 semitones, so no two rounds in a row ask
            // for the same shift.
            app().setSemitones (static_cast<int> (room % 5) + 1);
            ASSERT_TRUE (plugin->waitForClip());
            EXPECT_EQ (app().exportForDrag(), juce::File()) << room;

            app().keep ("a-minor");
            ASSERT_TRUE (waitForKeep ("a-minor"));
            EXPECT_NE (app().vocalState ("a-minor"), VocalState::downloaded) << room;
            // Owning the vocal is allowed here, as the claim happens at the service. What must not
            // hold is that it is owned and also passes for stored in full.
            EXPECT_FALSE (app().hasLocalAudio ("a-minor") && app().isOwned ("a-minor")
                          && AudioCache (cacheFolder()).has ("a-minor", CacheKind::full))
                << room;

            app().importInBackground ({ take });
            ASSERT_TRUE (waitUntil ([this] { return ! app().isImporting(); }));
            EXPECT_TRUE (app().getLastImport().added.empty()) << room;

            account().refreshMe();
            waitForPool();
        }

        for (const auto& [name, bytes] : dataFiles())
        {
            const auto text = std::string_view (bytes.begin(), bytes.getSize());
            auto plain = bytes;

            // Scrambling the stored bytes gives back the plain JSON, which the check below can
            // parse.
            if (name == "credentials.dat")
                Credentials::scramble (plain);

            // Where nothing fits, nothing has changed. Elsewhere a small file may have fitted, and then it is whole.
            EXPECT_TRUE (bytes == before.at (name)
                         || (room > 0 && isJsonObject (parseJson ({ plain.begin(), plain.getSize() }))))
                << name << " at " << room << ": " << text;
        }

        EXPECT_EQ (numStaged(), 0) << room;
    }

    // With room again, each of them works.
    app().renameOwn (own, "Renamed with room");
    EXPECT_NE (dataFiles().at ("catalog.json"), before.at ("catalog.json"));

    const auto exported = app().exportForDrag();
    ASSERT_NE (exported, juce::File());
    EXPECT_GT (exported.getSize(), 1000);

    app().keep ("a-minor");
    ASSERT_TRUE (waitForKeep ("a-minor"));
    EXPECT_EQ (app().vocalState ("a-minor"), VocalState::downloaded);
    // Three credits were bought and this vocal was kept four times, yet one credit is gone: the
    // failed rounds did not lead to a second charge.
    EXPECT_EQ (account().getProfile().balance, 2);

    app().importInBackground ({ take });
    ASSERT_TRUE (waitUntil ([this] { return ! app().isImporting(); }));
    // The same take was refused in each round above, and that must not count against it now.
    EXPECT_EQ (app().getLastImport().added.size(), 1u);
}
} // namespace tavrel::test
