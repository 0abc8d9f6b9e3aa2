/*
 * Checks the app's small decision rules without a plugin or a server: pauses between previews,
 * where playback starts, the key text, update offers, deadlines, settled settings and the preview
 * queue. Most are tables of input and expected result run through one function. Time is passed in
 * as a number of milliseconds, so the cases sit right at a limit and nothing has to sleep.
 */
#include "library/app/PreviewQueue.h"
#include "library/app/PreviewReply.h"
#include "library/app/Rules.h"
#include "library/app/Watches.h"
#include "platform/Json.h"
#include "platform/Product.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace tavrel::test
{
TEST (Rules, PauseAfterAPreviewReply)
{
    // Only a 429 may set its own pause, and the header goes before the body. The result is held
    // between 5 and 600 seconds: "3" is raised to 5,000 ms and "4000" cut to 600,000. A 429
    // without a usable number rests for 60 seconds, as does a 500 whatever its header says. The
    // other replies get the usual pause that the caller passes in.
    const struct
    {
        int status;
        const char* header;
        const char* body;
        int pauseMs;
        bool blamed;
    } cases[] {
        { 200, "", "{}", 1'500, true },
        { 403, "", "{}", 1'500, true },
        { 404, "", "{}", 1'500, true },
        { 0, "", "", 1'500, false },
        { 426, "", "{}", 1'500, false },
        { 500, "7", "{}", 60'000, false },
        { 429, "3", "{}", 5'000, false },
        { 429, "120", R"({"retry_after": 30})", 120'000, false },
        { 429, "4000", "{}", 600'000, false },
        { 429, "", R"({"retry_after": 30})", 30'000, false },
        { 429, "", R"({"retry_after": 1e300})", 600'000, false },
        { 429, "soon", "", 60'000, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.status << ' ' << c.header << ' ' << c.body);
        Api::Response response { .status = c.status, .json = parseJson (c.body) };
        // Rows without a header set an empty one, which must count as absent and let the body
        // decide.
        response.headers.set ("retry-after", c.header);

        EXPECT_EQ (pauseAfter (response, 1'500), c.pauseMs);
        EXPECT_EQ (blamesThePreview (c.status), c.blamed);
    }
}

TEST (Rules, TheStageStartsAtTheHookUnlessItIsNearAnEnd)
{
    // The offset is in rendered time: a hook at 2.0 with 0.5 trimmed off and a rate of 2.0 starts
    // at (2.0 - 0.5) * 2.0 = 3.0. Hooks at 7.6 of 8.0, or at 2.0 with 5.6 trimmed from the end,
    // leave only 0.4 to play, so playback starts at 0.
    const struct
    {
        std::optional<double> hook;
        RenderSettings settings;
        double offset;
    } cases[] {
        { std::nullopt, {}, 0.0 },
        { 2.0, {}, 2.0 },
        { 0.04, {}, 0.0 },
        { 7.6, {}, 0.0 },
        { 2.0, { .reverse = true }, 0.0 },
        { 2.0, { .rate = 2.0, .trimIn = 0.5 }, 3.0 },
        { 2.0, { .trimIn = 3.0 }, 0.0 },
        { 2.0, { .trimOut = 5.6 }, 0.0 },
    };

    // The pointer difference prints the row's index, counted from 0, when a case fails.
    for (const auto& c : cases)
        EXPECT_EQ (startOffsetFor ({ .duration = 8.0, .hookStart = c.hook }, c.settings), c.offset) << &c - cases;
}

TEST (Rules, KeyFitText)
{
    constexpr Key c { 0, KeyMode::major }, d { 2, KeyMode::major }, gFlat { 6, KeyMode::major },
        aMinor { 9, KeyMode::minor };

    // A minor fits C major unshifted because the two share their notes. G flat major doesn't, so
    // with a shift of 0 the text claims no fit and only names the key. Without a project key or a
    // vocal key a shift isn't mentioned. The duration of 7.6 seconds reads 0:08.
    const struct
    {
        std::optional<Key> vocal, project;
        int semitones;
        bool fitToKey;
        const char* text;
    } cases[] {
        { d, c, -2, true, "Moved down 2 to fit C major \u00b7 0:08" },
        { d, c, 5, false, "Moved up 5 \u00b7 0:08" },
        { c, c, 0, true, "Fits C major as is \u00b7 0:08" },
        { aMinor, c, 0, true, "Fits C major as is \u00b7 0:08" },
        { d, c, 0, false, "D major \u00b7 0:08" },
        { gFlat, c, 0, true, "Gb major \u00b7 0:08" },
        { d, std::nullopt, 3, false, "D major \u00b7 0:08" },
        { std::nullopt, c, 3, false, "0:08" },
    };

    for (const auto& row : cases)
        EXPECT_EQ (keyFitTextFor (
                       { .key = row.vocal, .duration = 7.6 },
                       { .key = row.project, .settings = { .semitones = row.semitones }, .fitToKey = row.fitToKey }),
                   utf8 (row.text));
}

TEST (Rules, AnUpdateIsOfferedWhenItIsNewerThanThisVersionAndTheDismissedOne)
{
    // Versions compare number by number: "1.0" equals "1.0.0", and 1.10.0 is newer than 1.9.0
    // although it sorts before it as text.
    const struct
    {
        const char *latest, *dismissed;
        bool offered;
    } cases[] { { "", "", false },     { "1.0", "", false },        { "0.9.9", "", false },
                { "1.1.0", "", true }, { "1.1.0", "1.1.0", false }, { "1.10.0", "1.9.0", true } };

    for (const auto& c : cases)
    {
        const auto offer = updateOfferFor (
            { .latestVersion = c.latest, .latestUrl = "https://elsewhere.example", .dismissedVersion = c.dismissed },
            "1.0.0");

        EXPECT_EQ (offer.has_value(), c.offered) << c.latest << " after " << c.dismissed;

        if (offer)
        {
            EXPECT_EQ (offer->version, c.latest);
            // The link is the product's own page, whatever address came with the version.
            EXPECT_EQ (offer->url, product::downloadPageUrl);
        }
    }
}

TEST (Deadline, HoldsWhereverTheCounterStands)
{
    // The starts lie just before and after the points where a 32-bit counter changes sign or
    // wraps: 0xffffff00 + 1,500 comes out as 1,244, so comparing the two times directly would
    // fail.
    for (const Millis start : { 0u, 0x7fff'ff00u, 0x8000'0100u, 0xffff'ff00u })
    {
        const Deadline deadline (start, 1'500);

        EXPECT_TRUE (Deadline().hasPassed (start));
        EXPECT_FALSE (deadline.hasPassed (start));
        EXPECT_FALSE (deadline.hasPassed (start + 1'499));
        EXPECT_TRUE (deadline.hasPassed (start + 1'500));
        // More than half the counter's range later the deadline must still have passed. A signed
        // difference would have turned negative here.
        EXPECT_TRUE (deadline.hasPassed (start + 0x9000'0000u));
    }
}

TEST (SettingsWatch, ReportsARunOfChangesOnceWhenItHasComeToRest)
{
    SettingsWatch watch;
    ProjectState state;
    const auto settledAt = [&] (Millis now) { return watch.hasJustSettled (state, 48000.0, now); };

    EXPECT_FALSE (settledAt (0));
    // The change is first seen at 300. At 600 it has rested for 300 ms, which is too short, and at
    // 701 for 401 ms, which is enough.
    state.amount = 0.3f;
    EXPECT_FALSE (settledAt (300));
    EXPECT_FALSE (settledAt (600));
    EXPECT_TRUE (settledAt (701));

    // A change of semitones alone isn't reported, not even after 1,200 ms.
    state.settings.semitones = 2;
    EXPECT_FALSE (settledAt (800));
    EXPECT_FALSE (settledAt (2'000));
}

TEST (PreviewQueue, LetsTwoFlyAndRestsFailuresForFiveMinutes)
{
    PreviewQueue queue;
    queue.recordFailure ("failed", 0);
    queue.begin ("flying");
    queue.setWaiting ({ "failed", "flying", "next", "selected" });
    queue.moveToFront ("selected");

    EXPECT_EQ (queue.takeNext (299'999), "selected");
    queue.begin ("selected");
    // "next" is waiting, but "flying" and "selected" fill both places. It comes out as soon as one
    // of them ends.
    EXPECT_EQ (queue.takeNext (299'999), std::nullopt);

    queue.end ("selected");
    EXPECT_EQ (queue.takeNext (299'999), "next");
    // One place is free by now, yet nothing qualifies: "failed" rests until 300,000, "flying" is
    // already under way and "next" was taken out by the call before.
    EXPECT_EQ (queue.takeNext (299'999), std::nullopt);

    queue.setWaiting ({ "failed" });
    EXPECT_EQ (queue.takeNext (300'000), "failed");
}
} // namespace tavrel::test
