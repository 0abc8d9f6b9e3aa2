/*
 * Damages the JSON of data files that a real session wrote, and checks that the app's stores still
 * read them. The first suite takes one file at a time through a reading function of its own,
 * thousands of times, and most readings save again. The second test damages a random choice of the
 * files together and starts a whole plugin on them. Both put a bound on the largest allocation.
 */
#include "faults/Allocations.h"
#include "faults/DataFiles.h"
#include "faults/Mutator.h"
#include "faults/Rounds.h"
#include "library/app/AppTest.h"
#include "library/store/RendersIndex.h"
#include "platform/Json.h"
#include "platform/WholeFile.h"
#include "service/Credentials.h"

namespace tavrel::test
{
namespace
{
using Reading = std::function<testing::AssertionResult (const juce::File&)>;

// Names the first value that is infinite or NaN, so that a failure shows what got through.
testing::AssertionResult isFinite (std::initializer_list<double> values)
{
    for (const auto value : values)
        if (! std::isfinite (value))
            return testing::AssertionFailure() << "a value of " << value;

    return testing::AssertionSuccess();
}

// Loads whatever the damage left, then walks the lists as the interface would and checks the
// vocals themselves. The result of load is not checked, because a refused file is a fair outcome;
// the library must be usable either way.
testing::AssertionResult readCatalogue (const juce::File& file)
{
    Library library;
    CatalogFile catalogue (file);
    catalogue.load (library);
    // A key and a search are set so that building the sections has to compare the damaged fields.
    library.setKey (Key { 2, KeyMode::major });
    library.setSearch ("a");

    for (const auto tab : { ListTab::all, ListTab::favourites, ListTab::downloaded, ListTab::used })
        for (const auto& section : library.sections (tab))
            for (const auto& row : section.rows)
                if (row.vocal == nullptr)
                    return testing::AssertionFailure() << "an empty row";

    for (const auto& vocal : library.getVocals())
    {
        if (auto finite = isFinite ({ vocal.duration, vocal.bpm, vocal.hookStart.value_or (0.0) }); ! finite)
            return finite << " in " << vocal.id;

        if (! std::ranges::all_of (vocal.peaks, [] (float peak) { return std::isfinite (peak); }))
            return testing::AssertionFailure() << "a peak that is not finite in " << vocal.id;

        // Looks each vocal up by its own id, which fails if the list and the lookup disagree.
        if (library.find (vocal.id) == nullptr)
            return testing::AssertionFailure() << "a vocal that cannot be found: " << vocal.id;
    }

    catalogue.save (library);
    return testing::AssertionSuccess();
}

// Toggling a mark works on whatever was read, and the number of favourites must stay bounded
// however many the file lists.
testing::AssertionResult readMarks (const juce::File& file)
{
    MarksStore store (file);
    store.toggleFavourite ("d-major");
    return testing::AssertionResult (store.getMarks().favourites.size() <= 1000);
}

testing::AssertionResult readSettings (const juce::File& file)
{
    AppSettings settings (file);
    settings.load();
    // Flipped so that what is saved differs from what was loaded.
    settings.askBeforeSpending = ! settings.askBeforeSpending;
    return testing::AssertionResult (settings.save()) << "the settings were not saved";
}

testing::AssertionResult readRendersIndex (const juce::File& file)
{
    const auto folder = scratch ("Renders");

    // Each render that the damage made the index forget takes a new name, and a long search for one.
    if (folder.getNumberOfChildFiles (juce::File::findFiles) > 20)
        folder.deleteRecursively();

    folder.createDirectory();

    const RendersIndex index (file);
    const auto place = index.findOrName ("a-minor 1", folder, "Amber");

    // The index holds paths, so a damaged one could point elsewhere. The check comes before the
    // write below, which would otherwise replace a file outside the scratch folder.
    if (place.file.getParentDirectory() != folder)
        return testing::AssertionFailure() << "a render placed in " << place.file.getFullPathName();

    if (! place.reused && ! place.file.replaceWithText ("audio"))
        return testing::AssertionFailure() << "no file at " << place.file.getFullPathName();

    // Uses a fresh index on the same file, so the damaged content is read once more and then saved
    // over.
    RendersIndex (file).addAndSave ("a-minor 1", place.file);
    return testing::AssertionSuccess();
}

testing::AssertionResult readAccount (const juce::File& file)
{
    Account account (file);
    // Set before anything is loaded, so that requests from this account get an empty reply and do
    // not reach a service.
    account.transport = [] (auto&&...) { return Api::Response {}; };
    account.loadFromCredentials();
    account.finishLoading();

    if (account.getProfile().balance < 0)
        return testing::AssertionFailure() << "a balance of " << account.getProfile().balance;

    return testing::AssertionResult (account.isSignedIn()) << "the stored token was lost";
}

// The file is not used, since Credentials finds its own path, which is where the test writes this
// sample. Nothing readable is acceptable, but a value of another type than an object is not.
testing::AssertionResult readCredentials (const juce::File&)
{
    const auto stored = Credentials::read();
    return testing::AssertionResult (stored.isVoid() || isJsonObject (stored)) << "credentials that are no object";
}

struct Case
{
    const char* file;
    Reading reading;

    // GoogleTest finds this by its name and prints the file's name for the parameter, instead of
    // its raw bytes.
    friend void PrintTo (const Case& each, std::ostream* out) { *out << each.file; }
};

class MutatedDataFiles : public testing::TestWithParam<Case>
{
protected:
    // Made anew for each test, before its body runs, so one case's damage does not reach the next.
    DataFiles samples = DataFiles::fromASession();
};
} // namespace

TEST_P (MutatedDataFiles, AreReadWithoutHarmAndSavedAgain)
{
    const auto& [name, reading] = GetParam();
    const auto& sample = samples.files.at (name);
    const auto isScrambled = sample.place == Credentials::path();

    // The credentials are unscrambled first and scrambled again after each mutation. Damage to the
    // scrambled bytes would seldom leave anything that gets as far as the JSON reader.
    auto text = sample.bytes;
    if (isScrambled)
        Credentials::scramble (text);

    // The undamaged file must pass first, or the failures below would say nothing about the
    // damage.
    ASSERT_TRUE (reading (sample.place));

    // Seeded by the file's name, so each case has its own sequence and repeats it on the next run.
    Mutator mutate (juce::String (name).hashCode64());
    // Starts after the session and the clean reading, whose allocations therefore do not count.
    const LargestAllocation allocation;

    for (int round = 0; round < rounds (3000); ++round)
    {
        const auto json = mutate.json ({ static_cast<const char*> (text.getData()), text.getSize() });
        juce::MemoryBlock bytes (json.data(), json.size());

        if (isScrambled)
            Credentials::scramble (bytes);

        // Written as another program would, which need not wait for the disk.
        ASSERT_TRUE (sample.place.replaceWithData (bytes.getData(), bytes.getSize()));
        ASSERT_TRUE (reading (sample.place)) << "round " << round << " of " << name << ":\n" << json;

        // For the answers of the readings' jobs, which should find their receivers gone.
        if (round % 100 == 0)
            deliverMessages();
    }

    EXPECT_LE (allocation.bytes(), mostBytesForOneInput);
}

// Test names may not hold dots or hyphens, so renders-index.json becomes renders_index_json.
INSTANTIATE_TEST_SUITE_P (
    Each, MutatedDataFiles,
    testing::Values (Case { "catalog.json", readCatalogue }, Case { "state.json", readMarks },
                     Case { "settings.json", readSettings }, Case { "renders-index.json", readRendersIndex },
                     Case { "account.json", readAccount }, Case { "credentials.dat", readCredentials }),
    [] (const auto& each) { return juce::String (each.param.file).replaceCharacters (".-", "__").toStdString(); });
} // namespace tavrel::test

namespace tavrel::test
{
TEST (MutatedDataFolder, StartsAnInstanceThatSyncsAndPlaysOnlyFiniteSound)
{
    StandIn service;
    const auto samples = DataFiles::fromASession();
    Mutator mutate (3);
    const LargestAllocation allocation;

    for (int round = 0; round < rounds (120); ++round)
    {
        // Each round writes the files anew from the samples, since the last round's plugin may
        // have saved its own. About half of them are damaged, so whole and damaged files meet in
        // one start.
        for (const auto& [name, sample] : samples.files)
        {
            auto bytes = sample.bytes;

            if (mutate.random.nextBool())
            {
                const auto isScrambled = sample.place == Credentials::path();

                if (isScrambled)
                    Credentials::scramble (bytes);

                const auto json = mutate.json ({ static_cast<const char*> (bytes.getData()), bytes.getSize() });
                bytes = { json.data(), json.size() };

                if (isScrambled)
                    Credentials::scramble (bytes);
            }

            ASSERT_TRUE (writeWholeFile (sample.place, bytes.getData(), bytes.getSize()));
        }

        // Lives for one round and is gone before the files are written again.
        Plugin plugin;
        ASSERT_TRUE (plugin.waitForSync()) << "round " << round;

        const auto& vocals = plugin.app.getLibrary().getVocals();
        // Damage may leave no vocals, and a random index needs at least one.
        if (! vocals.empty())
            plugin.app.select (vocals[static_cast<size_t> (mutate.random.nextInt ((int) vocals.size()))].id, true);

        for (int block = 0; block < 20; ++block)
        {
            // Twenty blocks, with notes that cycle from 60 to 64. Messages are delivered between
            // them, so that work finished in the background can take effect while sound is being
            // made.
            ASSERT_TRUE (allFinite (plugin.process (512, { noteOn (0, 60 + block % 5) }))) << "round " << round;
            deliverMessages();
        }
    }

    EXPECT_LE (allocation.bytes(), mostBytesForOneInput);
}
} // namespace tavrel::test
