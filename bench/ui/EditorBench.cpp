#include "support/Budget.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Editor.h"
#include "support/linux/LargeLibrary.h"
#include "ui/views/library/VocalList.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace tavrel::bench
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double frameMs = 16.0;

// What one notch of a mouse wheel gives on Linux.
constexpr float wheelNotch = 50.0f / 256.0f;

/** An instance on the large library at scale 1, with a sound card that plays its blocks in real time. */
struct Studio
{
    // Not owned by the account, so that selecting it starts no download.
    static juce::String phrase() { return test::largeLibraryId (1); }

    Studio()
    {
        test::writeLargeLibrary (service);
        test::replaceCachedPreview (phrase(),
                                    test::encode (test::sing ({ .seconds = 8.0, .channels = 2 }), sampleRate));

        plugin.emplace (test::PluginOptions { .sampleRate = sampleRate });
        require (plugin->waitForSync(), "the sync");
        require (test::waitUntil ([this] { return plugin->app.downloadedCounts().saved == 5'000; }), "the survey");
        plugin->app.setUiScale (1.0f);

        soundCard = std::jthread (
            [this] (const std::stop_token& stop)
            {
                const std::chrono::duration<double, std::milli> period (1000.0 * blockSize / sampleRate);

                for (auto next = std::chrono::steady_clock::now() + period; ! stop.stop_requested(); next += period)
                {
                    plugin->process (blockSize);
                    std::this_thread::sleep_until (next);
                }
            });
    }

    test::StandIn service { std::vector<standin::Vocal>() };
    std::optional<test::Plugin> plugin;
    std::jthread soundCard;
};

/** Paints an area of the window as its peer does when the display asks, but into an image in place of the screen. */
double paintMilliseconds (juce::Component& editor, const juce::RectangleList<int>& area)
{
    const auto bounds = area.getBounds();

    if (bounds.isEmpty())
        return 0.0;

    auto& peer = *editor.getPeer();
    juce::Image image (juce::Image::ARGB, bounds.getWidth(), bounds.getHeight(), true);
    auto clip = area;
    clip.offsetAll (-bounds.getX(), -bounds.getY());

    return millisecondsOf (
        [&]
        {
            const auto context =
                peer.getComponent().getLookAndFeel().createGraphicsContext (image, -bounds.getPosition(), clip);
            peer.handlePaint (*context);
        });
}

double fullRepaintMilliseconds (juce::Component& editor, int wantedRounds = 20)
{
    const juce::RectangleList<int> everything (editor.getPeer()->getComponent().getLocalBounds());
    return bestMillisecondsOf (wantedRounds, [&] { paintMilliseconds (editor, everything); });
}

double pixelsOf (const juce::RectangleList<int>& area)
{
    auto pixels = 0.0;

    for (const auto& rectangle : area)
        pixels += (double) rectangle.getWidth() * rectangle.getHeight();

    return pixels;
}

/** Runs the message loop through this many of App's ticks, and gives what they marked for repainting. */
juce::RectangleList<int> dirtiedByTicks (test::OpenEditor& open, App& app, int count)
{
    struct Counter : App::Listener
    {
        void appTick() override { ++ticks; }
        int ticks = 0;
    } counter;

    open.window.takeDirtyArea();
    app.addListener (&counter);
    const auto ticked = test::waitUntil ([&] { return counter.ticks >= count; });
    app.removeListener (&counter);
    require (ticked, "the ticks");

    return open.window.takeDirtyArea();
}

/** The user's gesture, the messages that it posted, and the repaint of what it marked. */
double gestureMilliseconds (test::OpenEditor& open, const std::function<void()>& gesture)
{
    open.window.takeDirtyArea();

    return millisecondsOf (
        [&]
        {
            gesture();
            test::deliverMessages();

            const auto dirtied = open.window.takeDirtyArea();
            require (! dirtied.isEmpty(), "a gesture that changes the window");
            paintMilliseconds (*open.editor, dirtied);
        });
}

/** A top-level window that notes when it has first been painted on the display. */
class FirstPaint final : public juce::Component
{
public:
    explicit FirstPaint (juce::Component& content)
    {
        setOpaque (true);
        addAndMakeVisible (content);
        setSize (content.getWidth(), content.getHeight());
        addToDesktop (0);
        setVisible (true);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    void paintOverChildren (juce::Graphics&) override
    {
        paintedMs = paintedMs.value_or (juce::Time::getMillisecondCounterHiRes());
    }

    std::optional<double> paintedMs;
};

/** From the host's call for an editor until the end of its first paint in a window. */
double firstPaintMilliseconds (juce::AudioProcessor& processor)
{
    const auto startMs = juce::Time::getMillisecondCounterHiRes();
    const std::unique_ptr<juce::AudioProcessorEditor, test::OpenEditor::Closer> editor (
        processor.createEditorIfNeeded());
    auto window = std::make_unique<FirstPaint> (*editor);

    require (test::waitUntil ([&] { return window->paintedMs.has_value(); }), "the first paint");
    const auto paintedMs = *window->paintedMs - startMs;

    window.reset();
    test::deliverMessages();
    return paintedMs;
}

void opening (benchmark::State& state)
{
    Studio studio;
    auto& processor = studio.plugin->processor;

    for (auto _ : state)
    {
        const auto firstMs = firstPaintMilliseconds (processor);
        const auto againMs =
            bestMillisecondsOf (5, [&] { benchmark::DoNotOptimize (firstPaintMilliseconds (processor)); });

        report ("editor construction to first paint, first in the process", firstMs, 150.0, "ms");
        report ("editor construction to first paint, opened again", againMs, 150.0, "ms");
    }
}

/** Plays the long phrase with all its keys rendered, and measures the repaints of the ticks while it plays. */
void playing (benchmark::State& state)
{
    Studio studio;
    auto& plugin = *studio.plugin;
    test::OpenEditor open (plugin.processor);

    plugin.app.select (Studio::phrase(), false);
    require (plugin.waitForAllKeys(), "the render");

    for (auto _ : state)
    {
        // Until the window has settled after opening and rendering.
        std::ignore = dirtiedByTicks (open, plugin.app, 30);
        const auto idleTicks = rounds (60);
        const auto idlePixels = pixelsOf (dirtiedByTicks (open, plugin.app, idleTicks)) / idleTicks;

        plugin.app.togglePlay();
        require (test::waitUntil ([&] { return plugin.app.getEngine().isStagePlaying(); }), "the sound");

        // Until the window's glow has come up.
        std::ignore = dirtiedByTicks (open, plugin.app, 20);

        const auto fullMs = fullRepaintMilliseconds (*open.editor);
        std::vector<double> tickShares;

        // Each tick's paint against a full repaint right after it, as the one figure of a round.
        for (int tick = 0; tick < rounds (30); ++tick)
        {
            const auto dirtied = dirtiedByTicks (open, plugin.app, 1);
            const auto tickMs = bestMillisecondsOf (3, [&] { paintMilliseconds (*open.editor, dirtied); });
            tickShares.push_back (tickMs / fullRepaintMilliseconds (*open.editor, 3));
        }

        require (plugin.app.getEngine().isStagePlaying(), "playing throughout");
        plugin.app.togglePlay();

        report ("a full repaint with warm caches, playing", fullMs, frameMs, "ms");
        report ("painting what one tick dirties while playing, against a full repaint", medianOf (tickShares), 0.2);
        report ("area repainted per tick while idle", idlePixels, 0.0, "pixels");
    }
}

/** The slowest of a word's keystrokes into the search field and back out, and of wheel steps down the list and up. */
struct Gestures
{
    double keystrokeMs = 0.0, wheelMs = 0.0;
};

Gestures gestures (test::OpenEditor& open, const App& app)
{
    constexpr auto word = "lantern";
    constexpr int wheelSteps = 12;

    auto& window = open.window;
    auto& list = test::get<ui::VocalList> (*open.editor);
    std::vector<double> typing (2 * std::strlen (word), std::numeric_limits<double>::max());
    std::vector<double> wheeling (2 * wheelSteps, std::numeric_limits<double>::max());

    const auto keep = [] (double& best, double measured) { best = std::min (best, measured); };

    require (window.pressKey ('f', juce::ModifierKeys::commandModifier), "Ctrl+F");

    for (int round = 0; round < rounds (5); ++round)
    {
        size_t step = 0;

        for (const auto* letter = word; *letter != 0; ++letter)
            keep (typing[step++],
                  gestureMilliseconds (open, [&] { window.type (juce::String::charToString (*letter)); }));

        require (app.getLibrary().getSearch() == word && app.getLibrary().count (ListTab::all) > 0, "the search");

        for (const auto* letter = word; *letter != 0; ++letter)
            keep (typing[step++], gestureMilliseconds (open, [&] { window.pressKey (juce::KeyPress::backspaceKey); }));

        require (app.getLibrary().getSearch().isEmpty(), "clearing the search");

        step = 0;

        for (const auto direction : { -1.0f, 1.0f })
            for (int notch = 0; notch < wheelSteps; ++notch)
                keep (wheeling[step++],
                      gestureMilliseconds (open, [&] { window.wheel (list, direction * wheelNotch); }));
    }

    require (open.editor->getPeer() != nullptr && list.getRowsInView().size() > 5, "a full list");
    return { std::ranges::max (typing), std::ranges::max (wheeling) };
}

void searchAndScroll (benchmark::State& state)
{
    Studio studio;
    auto& plugin = *studio.plugin;

    for (auto _ : state)
    {
        std::optional<test::OpenEditor> open (std::in_place, plugin.processor);
        const auto fullMs = fullRepaintMilliseconds (*open->editor);
        const auto online = gestures (*open, plugin.app);

        studio.service.stop();
        plugin.app.syncCatalog();
        require (test::waitUntil ([&] { return plugin.app.isOffline(); }), "going offline");
        const auto offline = gestures (*open, plugin.app);

        report ("a full repaint with warm caches", fullMs, frameMs, "ms");
        report ("one search keystroke with its repaint, online", online.keystrokeMs, frameMs, "ms");
        report ("one search keystroke with its repaint, offline", offline.keystrokeMs, frameMs, "ms");
        report ("one wheel step with its repaint, online", online.wheelMs, frameMs, "ms");
        report ("one wheel step with its repaint, offline", offline.wheelMs, frameMs, "ms");
    }
}
} // namespace

BENCHMARK (opening)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (playing)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (searchAndScroll)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace tavrel::bench
