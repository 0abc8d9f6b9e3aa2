#include "faults/Rounds.h"
#include "library/store/AppSettings.h"
#include "library/store/CatalogFile.h"
#include "library/store/RendersIndex.h"
#include "platform/Folders.h"
#include "platform/Json.h"
#include "service/Account.h"
#include "service/Credentials.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrel::test
{
namespace
{
constexpr int numRecordings = 200;

juce::File dataFile (const char* name)
{
    return dataFolder().getChildFile (name);
}

juce::File exported()
{
    return scratch ("Renders/take.wav");
}

/** Saves every data file, over and over, as the stores do. Each save of generation g marks its file with g. */
class Saver
{
public:
    Saver()
    {
        catalogueFile.load (library);
        settings.load();
    }

    void saveGeneration (int generation)
    {
        const auto mark = "g" + juce::String (generation);

        // Large enough that a kill often lands inside the write.
        for (int number = 0; number < numRecordings; ++number)
            library.upsertOwn ({ .id = "own-" + juce::String (number),
                                 .name = mark,
                                 .duration = 1.5,
                                 .peaks = std::vector (100, 0.5f),
                                 .mine = true,
                                 .localPath = "/nowhere/own.wav" });
        catalogueFile.save (library);

        settings.latestVersion = mark;
        settings.save();

        writeJsonFile (dataFile ("state.json"), Marks { .favourites = { mark } }.toVar());
        writeJsonFile (dataFile ("account.json"), Account::Profile { .balance = generation, .welcome = mark }.toVar());
        RendersIndex (dataFile ("renders-index.json")).addAndSave (mark, exported());
        Credentials::setToken (mark);
    }

private:
    Library library;
    CatalogFile catalogueFile { dataFile ("catalog.json") };
    AppSettings settings { dataFile ("settings.json") };
};

/** The generation of each file, if it is whole and of one generation; none otherwise. */
std::map<juce::String, std::optional<int>> generationsOnDisk()
{
    const auto generationIn = [] (const juce::String& mark)
    {
        return mark.startsWith ("g") && mark.substring (1).containsOnly ("0123456789")
                   ? std::optional (mark.substring (1).getIntValue())
                   : std::nullopt;
    };

    std::map<juce::String, std::optional<int>> found;

    Library library;
    if (CatalogFile (dataFile ("catalog.json")).load (library) && library.getVocals().size() == numRecordings)
    {
        const auto first = library.getVocals().front().name;
        if (std::ranges::all_of (library.getVocals(), [&] (const Vocal& vocal) { return vocal.name == first; }))
            found["catalog.json"] = generationIn (first);
    }

    AppSettings settings (dataFile ("settings.json"));
    if (isJsonObject (readJsonFile (dataFile ("settings.json"))))
    {
        settings.load();
        found["settings.json"] = generationIn (settings.latestVersion);
    }

    if (const auto marks = Marks::fromVar (readJsonFile (dataFile ("state.json"))); marks.favourites.size() == 1)
        found["state.json"] = generationIn (*marks.favourites.begin());

    if (const auto profile = Account::Profile::fromVar (readJsonFile (dataFile ("account.json"))))
        if (generationIn (profile->welcome) == profile->balance)
            found["account.json"] = profile->balance;

    if (const auto index = readJsonFile (dataFile ("renders-index.json")); isJsonObject (index))
        if (const auto& entries = index.getDynamicObject()->getProperties(); entries.size() == 1)
            found["renders-index.json"] = generationIn (entries.getName (0).toString());

    found["credentials.dat"] = generationIn (Credentials::token());
    return found;
}
} // namespace

TEST (KilledSaves, LeaveEachFileWhollyTheOldOneOrWhollyTheNewOne)
{
    ASSERT_TRUE (exported().replaceWithText ("audio"));
    const auto started = juce::Time::getMillisecondCounterHiRes();
    Saver().saveGeneration (0);

    // The kills spread over a few rounds of saves, however slow this build or machine is.
    const auto killWindowUs =
        juce::jmax (1000, juce::roundToInt (3000.0 * (juce::Time::getMillisecondCounterHiRes() - started)));
    auto before = generationsOnDisk();
    ASSERT_EQ (before.size(), 6u);

    const auto folders = { dataFolder(), Credentials::path().getParentDirectory() };
    const auto staged = [&]
    {
        std::vector<juce::File> found;
        for (const auto& folder : folders)
            for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.part"))
                found.push_back (file);
        return found;
    };

    juce::Random random (6);
    std::set<juce::String> changed;
    constexpr int generationsPerChild = 1'000'000;

    // A slower build tries fewer children, but goes on until the kills have met every file and one write.
    const auto enough = [&] (int child)
    { return child > 150 || (child > rounds (150) && changed.size() == 6u && ! staged().empty()); };

    for (int child = 1; ! enough (child); ++child)
    {
        int ready[2];
        ASSERT_EQ (pipe (ready), 0);
        const auto pid = fork();
        ASSERT_GE (pid, 0);

        if (pid == 0)
        {
            prctl (PR_SET_PDEATHSIG, SIGKILL);
            Saver saver;
            std::ignore = write (ready[1], "!", 1);

            for (int generation = child * generationsPerChild;; ++generation)
                saver.saveGeneration (generation);
        }

        char signal = 0;
        ASSERT_EQ (read (ready[0], &signal, 1), 1);
        close (ready[0]);
        close (ready[1]);

        usleep (static_cast<useconds_t> (random.nextInt (killWindowUs)));
        kill (pid, SIGKILL);
        int status = 0;
        ASSERT_EQ (waitpid (pid, &status, 0), pid);
        ASSERT_TRUE (WIFSIGNALED (status));

        const auto after = generationsOnDisk();

        for (const auto& [name, generation] : before)
        {
            const auto now = after.contains (name) ? after.at (name) : std::nullopt;
            ASSERT_TRUE (now.has_value()) << name << " is damaged after child " << child;

            // The old file, or one of this child's.
            ASSERT_TRUE (*now == *generation || *now / generationsPerChild == child) << name << " is of " << *now;

            if (*now != *generation)
                changed.insert (name);
        }

        before = after;
    }

    // The kills came at every stage, so every file was replaced now and then.
    EXPECT_EQ (changed.size(), 6u);

    // Some came inside a write, and left its content behind. The next save clears what has lain there long, but not
    // what another process may be writing now.
    ASSERT_GT (staged().size(), 0u);

    for (const auto& file : staged())
        ASSERT_TRUE (file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (2)));

    const auto live = dataFolder().getChildFile ("." + juce::Uuid().toString() + ".part");
    ASSERT_TRUE (live.replaceWithText ("being written"));

    Saver().saveGeneration (1);
    EXPECT_THAT (staged(), testing::ElementsAre (live));
}
} // namespace tavrel::test
