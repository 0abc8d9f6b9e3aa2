/*
 * Lets a random user, a host, a failing service and a second instance act on one plugin while a
 * separate thread plays notes through it, then checks what is left. The fixture's act() makes one
 * change per round on the test's thread, and the message loop runs briefly after each. Once the
 * faults are cleared and the work has settled, the selected vocal must sound on the keys from 48
 * to 72, a new processor restored from the save must give the same samples, and the credits spent
 * must match the vocals gained. The seed fixes the drawn numbers but not the timing between
 * threads.
 */
#include "faults/Rounds.h"
#include "library/app/AppTest.h"

#include <thread>

namespace tavrel::test
{
namespace
{
/** Plays blocks as a host's audio thread does, with notes of its own, until it is stopped. */
class AudioThread
{
public:
    explicit AudioThread (juce::AudioProcessor& processor) : player (processor) { start(); }
    // Joins before the members go, as destroying a std::thread that can still be joined ends the
    // program. It also covers a test that returns early from a failed assertion.
    ~AudioThread() { stop(); }

    // Call only when no thread is running: assigning over a joinable std::thread ends the program.
    // The flag is set first, or the new thread could see false and leave at once.
    void start()
    {
        running = true;
        thread = std::thread (
            [this]
            {
                for (int block = 0; running; ++block)
                {
                    // 7 and 25 share no factor, so 25 blocks in a row cover all the notes from 48
                    // to 72: 48, 55, 62, 69, 51 and so on.
                    const auto note = 48 + (block * 7) % 25;
                    const auto sound = player.play (256, { noteOn (0, note), noteOff (200, note) });
                    // Stays false after one bad block. Only this thread writes it and the counter
                    // below, so reading and then writing them loses nothing.
                    finite = finite && allFinite (sound);
                    blocks = blocks + 1;
                }
            });
    }

    // No block is being played once this returns. A second call does nothing, which the destructor
    // relies on after an explicit stop.
    void stop()
    {
        running = false;

        if (thread.joinable())
            thread.join();
    }

    std::atomic<bool> finite { true };
    std::atomic<int> blocks { 0 };

private:
    Player player;
    std::atomic<bool> running { false };
    std::thread thread;
};

/** Enough vocals that most are never asked for. */
std::vector<standin::Vocal> tenVocals()
{
    std::vector<standin::Vocal> vocals;

    // Gives the ids v0 to v9, with numbers 0, 3, 6 and 9 in minor. The test falls back on v0 by
    // name.
    for (int number = 0; number < 10; ++number)
        vocals.push_back (standin::steadyVocal ("v" + juce::String (number),
                                                standin::Key { .pitchClass = number, .minor = number % 3 == 0 },
                                                { .hertz = transposed (amberHz, number - 5) }));

    return vocals;
}

// The state that the random actions share, and the record of them that the final checks need. A
// failed assertion in SetUp() keeps the test body from running.
class RandomUse : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (plugin->waitForSync());
        service.buyCredits (credits);
        ASSERT_TRUE (plugin->signIn (service));

        for (const auto* name : { "Take in C.wav", "Take in F#m.wav", "Take.wav" })
            takes.add (writeVowel (scratch (name), { .seconds = 0.4, .sampleRate = 22050.0 }));

        // Another instance in the same project, on the same data folder.
        other.emplace();
        ASSERT_TRUE (other->waitForSync());
    }

    juce::StringArray ownIds (App& instance)
    {
        juce::StringArray ids;
        for (const auto& vocal : instance.getLibrary().getVocals())
            if (vocal.mine)
                ids.add (vocal.id);
        return ids;
    }

    void editOwnRecordings (App& instance)
    {
        const auto ids = ownIds (instance);
        // Without recordings the edits still go ahead with an empty id, and nextInt() is spared a
        // limit of zero.
        const auto id = ids.isEmpty() ? juce::String() : ids[random.nextInt (ids.size())];

        switch (random.nextInt (4))
        {
            case 0: instance.importInBackground ({ takes[random.nextInt (takes.size())] }); break;
            case 1: instance.renameOwn (id, "Take " + juce::String (random.nextInt (100))); break;
            case 2: instance.setOwnKey ({ id }, Key { random.nextInt (12), KeyMode::minor }); break;
            default: instance.removeOwn ({ id }); break;
        }
    }

    // anyVocal() draws from the first instance's library, so this one may be handed an id that its
    // own list lacks.
    void actAsTheOtherInstance()
    {
        auto& instance = other->app;

        switch (random.nextInt (4))
        {
            case 0: instance.select (anyVocal(), random.nextBool()); break;
            case 1: instance.toggleFavourite (anyVocal()); break;
            case 2: instance.setSemitones (random.nextInt (25) - 12); break;
            default: editOwnRecordings (instance); break;
        }
    }

    App& app() { return plugin->app; }

    juce::String anyVocal()
    {
        const auto& vocals = app().getLibrary().getVocals();
        return vocals.empty() ? juce::String ("v0")
                              : vocals[static_cast<size_t> (random.nextInt (static_cast<int> (vocals.size())))].id;
    }

    /** Something between a hiccup and a service that has gone. */
    void upsetTheService()
    {
        // The draw at the end of this method counts on there being six of these.
        const juce::String prefixes[] { paths::catalog, paths::me,           paths::version,
                                        paths::vocal,   paths::previewAudio, paths::fullAudio };
        standin::Fault fault { .times = 1 + random.nextInt (3) };

        switch (random.nextInt (6))
        {
            case 0: fault.status = std::array { 500, 502, 503, 404, 403 }[(size_t) random.nextInt (5)]; break;
            case 1:
                // Too many requests, with a wait of 0 to 99 seconds in the header.
                fault.status = 429;
                fault.headers["Retry-After"] = std::to_string (random.nextInt (100));
                break;
            case 2: fault.delivery = Delivery::stallBeforeHeaders; break;
            case 3: fault.delivery = Delivery::stallInBody; break;
            case 4: fault.delivery = Delivery::cutBody; break;
            default: fault.headers["Content-Type"] = "text/plain"; break;
        }

        service.addFault (prefixes[random.nextInt (6)], fault);
    }

    /** On the message thread or, as some hosts do, on another. */
    void asTheHost (const std::function<void()>& call)
    {
        // The other thread is joined at once, so the call is over on return either way. The
        // message thread is blocked meanwhile, so a call that waited for it would never come back.
        if (random.nextBool())
            call();
        else
            std::thread (call).join();
    }

    void changeTheRate (AudioThread& audio)
    {
        const auto rate = std::array { 22050.0, 24000.0, 32000.0 }[(size_t) random.nextInt (3)];

        // A host stops its audio thread to prepare.
        audio.stop();
        asTheHost ([&] { prepare (plugin->processor, rate); });
        audio.start();
    }

    void act (AudioThread& audio)
    {
        // One of 22 equally likely draws; selecting has two of them, and the default is the last.
        switch (random.nextInt (22))
        {
            case 0:
            case 1: app().select (anyVocal(), random.nextBool()); break;
            case 2:
                // No key at all in a quarter of the cases, otherwise one of 24.
                app().setKey (random.nextInt (4) == 0
                                  ? std::nullopt
                                  : std::optional (Key { random.nextInt (12),
                                                         random.nextBool() ? KeyMode::major : KeyMode::minor }));
                break;
            case 3: app().setProfile (static_cast<StyleProfile> (random.nextInt (5))); break;
            case 4: app().setAmount (random.nextFloat()); break;
            case 5: app().setSemitones (random.nextInt (25) - 12); break;
            case 6: app().setReverse (random.nextBool()); break;
            // From -12 dB to just under 6 dB.
            case 7: app().setVolumeDb (-12.0f + 18.0f * random.nextFloat()); break;
            case 8: app().setNoReverb (random.nextBool()); break;
            case 9: app().togglePlay(); break;
            case 10: app().toggleFavourite (anyVocal()); break;
            case 11: app().setListTab (static_cast<ListTab> (random.nextInt (4))); break;

            case 12:
                // Rarely, so that most vocals stay unasked for.
                if (random.nextInt (12) == 0)
                {
                    // Drawn once, so that the id noted in asked is the very one passed to keep().
                    const auto id = anyVocal();
                    asked.insert (id);
                    app().keep (id);
                }
                break;

            case 13:
                // This id is not noted in asked, so a vocal that came to be owned through this
                // action alone would fail the last check.
                app().buyCredits (anyVocal());

                // Now and then the user pays in the browser.
                if (random.nextBool())
                {
                    service.buyCredits (10);
                    // Kept in step with the service's balance, from which the test works out what
                    // was spent.
                    bought += 10;
                }
                break;

            case 14: asTheHost ([this] { saves.push_back (saveState (plugin->processor)); }); break;
            case 15:
                // The saved state may be many rounds old, so a restore can bring back a selection
                // or settings long since changed.
                if (! saves.empty())
                    asTheHost ([this, saved = saves[(size_t) random.nextInt ((int) saves.size())]]
                               { restoreState (plugin->processor, saved); });
                break;

            case 16: changeTheRate (audio); break;
            case 17: upsetTheService(); break;
            case 18:
                if (random.nextBool())
                    service.releaseStalls();
                else
                    app().syncCatalog();
                break;

            case 19: editOwnRecordings (app()); break;
            case 20: actAsTheOtherInstance(); break;
            default: plugin->advanceClock (random.nextInt (70'000)); break;
        }
    }

    static constexpr int credits = 3;
    // Declared before both plugins, so it is built before them and destroyed after them.
    StandIn service { tenVocals() };
    std::optional<Plugin> plugin { std::in_place };
    juce::Random random { 5 };
    // Ids passed to keep(), whether or not the service let it succeed.
    std::set<juce::String> asked;
    int bought = 0;
    std::vector<juce::MemoryBlock> saves;
    juce::Array<juce::File> takes;
    // Empty until SetUp() has synced and signed in the first instance.
    std::optional<Plugin> other;
};
} // namespace

TEST_F (RandomUse, LeavesTheSelectedVocalPlayingOnEveryKeyAndSpendsOnlyWhenAsked)
{
    // Taken before any action, so that vocals owned from the start do not count as gained.
    const auto ownedAtFirst = [this]
    {
        std::set<juce::String> owned;
        for (const auto& vocal : app().getLibrary().getVocals())
            if (service.isOwned (vocal.id))
                owned.insert (vocal.id);
        return owned;
    }();

    {
        // The inner scope ends the playing before the checks below use the processor from this
        // thread.
        AudioThread audio (plugin->processor);

        for (int round = 0; round < rounds (1500); ++round)
        {
            act (audio);
            // Runs 0 to 14 ms of messages, so that results arrive between some actions and pile up
            // behind others.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (random.nextInt (15));
        }

        service.clearFaults();
        plugin->advanceClock (600'000);

        // Again and again: a request that met a stall just before the faults were cleared may reach it only now.
        ASSERT_TRUE (waitUntil (
            [this]
            {
                service.releaseStalls();
                // Imports of both instances must end, as either could still change the catalogue
                // file that is read below.
                return service.getNumStalled() == 0 && ! app().isSyncing() && ! app().isImporting()
                       && ! other->app.isImporting();
            }))
            << service.getNumStalled() << app().isSyncing() << app().isImporting() << other->app.isImporting();
        audio.stop();
        EXPECT_TRUE (audio.finite);
        // Without this, a thread that never played a block would pass as finite.
        EXPECT_GT (audio.blocks, 0);
    }

    // A recording that the other instance removed stays in this one's list until it saves, without its file.
    Library onDisk;
    CatalogFile (dataFolder().getChildFile ("catalog.json")).load (onDisk);
    const auto* selected = app().getSelected();

    // Falls back on a vocal of the service when nothing is selected or the selected recording is
    // gone from disk.
    if (selected == nullptr || (selected->mine && onDisk.find (selected->id) == nullptr))
        app().select ("v0", false);

    // What a user does who finds the stage silent: they click the vocal again.
    app().stop();
    app().select (app().getState().vocal, false);
    ASSERT_TRUE (plugin->waitForAllKeys()) << app().getState().vocal;

    // Until the stage's fade and the last notes' releases are over.
    ASSERT_TRUE (plugin->processUntil ([this] { return firstSound (plugin->process (4096)) == -1; }));

    TavrelProcessor fresh;
    restoreState (fresh, plugin->save());
    // Uses the rate the plugin ended on, since changeTheRate() may have moved it and samples at
    // two rates would not match.
    prepare (fresh, plugin->processor.getSampleRate());

    for (int note = 48; note <= 72; ++note)
    {
        const auto sound = plugin->hear (note);
        // Needed beside the comparison, because two silent renders would be equal too.
        EXPECT_GT (levelDb (sound), -50.0) << "note " << note;
        EXPECT_TRUE (sameSamples (sound, bounceNote (fresh, note))) << "note " << note;
    }

    std::set<juce::String> gained;
    for (const auto& vocal : app().getLibrary().getVocals())
        if (service.isOwned (vocal.id) && ! ownedAtFirst.contains (vocal.id))
            gained.insert (vocal.id);

    // Each gained vocal must have cost one credit: with 20 bought and 21 left, 3 + 20 - 21 is 2,
    // so two must have been gained.
    EXPECT_EQ (credits + bought - service.getBalance(), static_cast<int> (gained.size()));
    // Both sets are sorted, as includes() requires. Only this direction is checked, since a vocal
    // asked for may have been refused.
    EXPECT_TRUE (std::ranges::includes (asked, gained));
}
} // namespace tavrel::test
