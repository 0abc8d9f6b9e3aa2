/*
 * Checks the readers that turn text or bytes into juce::var and juce::ValueTree, and the
 * conversions of a var to a number. JSON goes through parseJson, which gives a bare value, or,
 * when it is handed a callback that can stop it, an outcome together with the value. Most inputs
 * are made by small generators, since the limits on depth, names, comparisons and memory show only
 * in large documents. Whatever is refused comes back as a void var or an invalid tree, without the
 * part that was read before the fault.
 */
#include "platform/Json.h"
#include "platform/ValueTrees.h"
#include "platform/Values.h"
#include "support/JsonDocuments.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
std::string repeated (std::string_view piece, int count)
{
    std::string text;

    while (count-- > 0)
        text += piece;

    return text;
}

juce::ValueTree treeFrom (const std::string& bytes)
{
    return readValueTree (bytes.data(), bytes.size());
}
} // namespace

TEST (Json, MalformedOrDeepTextIsNotJson)
{
    // The repeated pieces nest 200,000 levels deep, closed or not, and through arrays as well as
    // objects. A reader that called itself for each level without a limit would run out of stack
    // here instead of returning void.
    const std::string texts[] { "",
                                "plain words",
                                R"({"cut": [1, 2)",
                                R"(["cut\)",
                                "[1e]",
                                repeated ("[", 200'000),
                                repeated ("[", 200'000) + repeated ("]", 200'000),
                                repeated ("[']',", 200'000),
                                repeated (R"({"]":)", 200'000),
                                R"({"a": 1} trailing)",
                                "[1]]",
                                "{}{",
                                "[] 0" };

    for (const auto& text : texts)
        EXPECT_TRUE (parseJson (text).isVoid()) << text.substr (0, 20);

    // A second document after the first is refused whole; the members of the first are not handed
    // out.
    EXPECT_TRUE (parseJsonMembers (R"({"a": 1} {"b": 2})").empty());
    EXPECT_EQ (parseJson ("\r\n [1] \t\r\n").size(), 1) << "white space is all that may follow";
    EXPECT_EQ (parseJsonMembers ("{\"a\": 1}\r\n").size(), 1u);
}

TEST (Json, ADocumentIsReadWithinItsBudgetAndRefusedBeyondIt)
{
    // Each object searches the members before each new one.
    constexpr juce::int64 comparisonsOfTheLargest = juce::int64 { maxJsonNames } * (maxJsonNames - 1) / 2;
    // Ties the two limits together at compile time, so that the cases of four and five objects
    // below stay on either side of the budget when a limit is changed. An object of n new names
    // takes 0 + 1 + ... + (n - 1) comparisons, so 4 names take 6.
    static_assert (4 * comparisonsOfTheLargest <= maxJsonComparisons
                   && 5 * comparisonsOfTheLargest > maxJsonComparisons);

    // The names share out maxJsonNameBytes in 64 equal parts, which fills the limit exactly as
    // long as it is a multiple of 64. The one-letter name added to the copy then goes beyond it by
    // a single byte.
    const auto allTheirBytes = ordinaryNames (64, maxJsonNameBytes / 64);
    auto oneByteMore = allTheirBytes;
    oneByteMore.push_back ("X");

    // Under a hash that they share, each name found again would be compared with those before it, beyond the
    // comparisons that the budget allows.
    const auto colliding = collidingNames (3'000, 16);
    // The 3,000 names nine times over make 27,000 members, of which 24,000 are repeats.
    std::vector<std::string> collidingCycles;

    for (int cycle = 0; cycle < 9; ++cycle)
        collidingCycles.insert (collidingCycles.end(), colliding.begin(), colliding.end());

    // The text that says what a case is comes first, since it is all that a failure prints; the
    // documents themselves may run to megabytes.
    const struct
    {
        const char* what;
        std::string text;
        JsonOutcome outcome;
    } cases[] {
        { "the most names, in one object", objectsOf ({ maxJsonNames }), JsonOutcome::read },
        { "one name more, each in an object of its own", objectsOf (std::vector (maxJsonNames + 1, 1)),
          JsonOutcome::tooCostly },
        { "four objects of those names", objectsOf (std::vector (4, maxJsonNames), true), JsonOutcome::read },
        { "five", objectsOf (std::vector (5, maxJsonNames), true), JsonOutcome::tooCostly },
        { "18 objects of 20,000 new names", objectsOf (std::vector (18, 20'000)), JsonOutcome::tooCostly },
        { "objects of the same few names, beyond the comparisons but within one more for each byte",
          objectsOf (std::vector (20'000, 64), true), JsonOutcome::read },
        { "names that hold all the bytes that names may hold", objectOfNames (allTheirBytes), JsonOutcome::read },
        { "one byte more", objectOfNames (oneByteMore), JsonOutcome::tooCostly },
        { "names that share one value of std::hash, each of them again and again", objectOfNames (collidingCycles),
          JsonOutcome::read },
        { "nested empty arrays, whose values take some forty times their text",
          arrayFilling (6'000'000, nestedArrays (63)), JsonOutcome::tooCostly },
        { "nested objects, likewise", arrayFilling (6'000'000, nestedObjects (63)), JsonOutcome::tooCostly },
        { "a catalogue, which takes about 2.5 times its text", catalogueOf (2'000), JsonOutcome::read },
        { "a malformed one", R"([{"n0": }])", JsonOutcome::malformed },
    };

    for (const auto& c : cases)
    {
        // The callback never asks for a stop, so an outcome other than read is due to the text or
        // its cost.
        const auto parsed = parseJson (c.text, [] { return false; });
        EXPECT_EQ (parsed.outcome, c.outcome) << c.what;
        // A value comes with the outcome read and with no other, so a caller cannot take half a
        // document for a whole one.
        EXPECT_EQ (parsed.value.isVoid(), c.outcome != JsonOutcome::read) << c.what;
    }

    // The largest object is also looked into, since an outcome of read would not show that its
    // last members arrived.
    EXPECT_EQ (parseJson (objectsOf ({ maxJsonNames }))[0]["n4095"], juce::var (4095));
}

TEST (Json, ANameThatComesAgainKeepsItsFirstPlaceAndTakesItsLastValue)
{
    // Member i is named i % numNames and has the value i, so the names come round in turn and each
    // later round overwrites the one before.
    const auto objectOf = [] (int numMembers, int numNames)
    {
        std::string text = "{";

        for (int i = 0; i < numMembers; ++i)
            text += (i > 0 ? ",\"" : "\"") + std::to_string (i % numNames) + "\":" + std::to_string (i);

        return text + "}";
    };

    // A few names, found by a search, and many, found through an index of their places.
    for (const auto numNames : { 3, 4'000 })
    {
        const auto repeats = parseJson (objectOf (360'000, numNames));
        ASSERT_TRUE (isJsonObject (repeats));
        const auto& members = repeats.getDynamicObject()->getProperties();
        ASSERT_EQ (members.size(), numNames);
        EXPECT_EQ (members.getName (0).toString(), "0");
        EXPECT_EQ (members.getName (numNames - 1).toString(), juce::String (numNames - 1));
        // Both counts of names divide 360,000, so the last round is a full one and starts at
        // 360,000 - numNames. With 3 names "0" ends as 359,997 and "2" as 359,999; with 4,000 they
        // end as 356,000 and 356,002. A count that does not divide it would break these sums.
        EXPECT_EQ (repeats["0"], juce::var (360'000 - numNames));
        EXPECT_EQ (repeats["2"], juce::var (360'000 - numNames + 2));
    }

    // A name that comes again out of turn, in an object that is searched and in one that has an index.
    const auto objectWith = [] (int numNames)
    {
        std::string text = "{";

        for (int i = 0; i < numNames; ++i)
            text += "\"" + std::to_string (i) + "\":" + std::to_string (i) + ",";

        return text + "\"0\":\"again\",\"last\":0}";
    };

    for (const auto numNames : { 3, 40 })
    {
        const auto read = parseJson (objectWith (numNames));
        ASSERT_TRUE (isJsonObject (read)) << numNames;
        const auto& members = read.getDynamicObject()->getProperties();
        // The second "0" adds no member and "last" adds one. The new name must then stand at place
        // numNames, right behind the others, which shows that the repeat did not upset the places.
        ASSERT_EQ (members.size(), numNames + 1);
        EXPECT_EQ (members.getName (0).toString(), "0") << numNames;
        EXPECT_EQ (members.getValueAt (0), juce::var ("again")) << numNames;
        EXPECT_EQ (members.getName (numNames).toString(), "last") << numNames;
    }

    // A name with an escape, repeated after a value whose text took the same buffer.
    const auto escaped = parseJson (R"({"a\u0062": "x\ty", "c": 1, "ab": "z\n"})");
    EXPECT_EQ (escaped.getDynamicObject()->getProperties().size(), 2);
    EXPECT_EQ (escaped["ab"].toString(), "z\n");
}

TEST (Json, AReadEndsWhenToldToStop)
{
    // Shapes in which a single value costs much, so that a read that asked only between values would go on long after
    // the signal.
    std::string escapes = "[\"";

    // Each escape is six bytes of text, so the one string holds more than 660,000 of them.
    while (escapes.size() < 4'000'000)
        escapes += "\\u00e9";

    const std::string dearValues[] { escapes + "\"]", "[\"" + std::string (4'000'000, 'a') + "\"]",
                                     objectsOf ({ maxJsonNames }) };

    for (const auto& text : dearValues)
        EXPECT_EQ (parseJson (text, [] { return true; }).outcome, JsonOutcome::stopped) << text.substr (0, 20);

    const auto text = objectsOf (std::vector (20'000, 12), true);
    auto numAsked = 0;

    // The third question is answered with a stop. That the count is still 3 afterwards shows that
    // the reader asked no further once it was told to end.
    const auto stopped = parseJson (text, [&] { return ++numAsked == 3; });
    EXPECT_EQ (stopped.outcome, JsonOutcome::stopped);
    EXPECT_TRUE (stopped.value.isVoid());
    EXPECT_EQ (numAsked, 3);

    // The same text is read to its end when no stop is asked for, so the outcome above came from
    // the callback and not from the budget.
    const auto read = parseJson (text, [&] { return false; });
    EXPECT_EQ (read.outcome, JsonOutcome::read);
    EXPECT_EQ (read.value.size(), 20'000);
}

TEST (Json, ReadsWhatJucesParserGetsWrong)
{
    // In order: a byte order mark before the text, a surrogate pair that makes one emoji, half a
    // pair alone, an escaped backslash that makes the ud83c after it plain letters, a whole number
    // of 2^64 + 1, and a byte that is not UTF-8. The half pair and the bad byte each turn into
    // U+FFFD, and the text around them is kept.
    const auto values = parseJson ("\xef\xbb\xbf"
                                   R"(["\ud83c\udfa4 \u00e9", "\ud83c!", "\\ud83c\"[", 18446744073709551617, ")"
                                   "bad \xff byte\"]");

    EXPECT_EQ (values[0].toString(), utf8 ("🎤 é"));
    EXPECT_EQ (values[1].toString(), utf8 ("\ufffd!"));
    EXPECT_EQ (values[2].toString(), R"(\ud83c"[)");
    // The number saturates; wrapped to 64 bits it would have come out as 1.
    EXPECT_EQ (toInt (values[3]), std::numeric_limits<int>::max());
    EXPECT_EQ (values[4].toString(), utf8 ("bad \ufffd byte"));
}

TEST (Json, ANumberOutOfADoublesRangeLosesOnlyItsOwnValue)
{
    // With 400 zeros neither the digits nor the exponent tells the size alone. A 1 with the zeros
    // and e-50 is 1e350, too large for a double, whereas 0. with the zeros, a 1 and e400 is an
    // ordinary 0.1. Too large gives void, and too small gives 0: -2e-324 lies below half the
    // smallest double, while 1e-310 can still be held.
    const auto zeros = repeated ("0", 400);
    const std::pair<std::string, std::optional<double>> cases[] {
        { "1e400", std::nullopt },
        { "-1E+400", std::nullopt },
        { "1" + zeros + "e-50", std::nullopt },
        { "0.5e99999999999999999999", std::nullopt },
        { "1e-400", 0.0 },
        { "-2e-324", 0.0 },
        { "0." + zeros + "1e50", 0.0 },
        { "1e-310", 1e-310 },
        { "0." + zeros + "1e400", 1e-1 },
    };

    for (const auto& [number, expected] : cases)
    {
        const auto value = parseJson (R"({"bpm": )" + number + R"(, "name": "kept"})");
        // The name stands after the number, so it is found only if the reader went on past a
        // number that it could not hold.
        EXPECT_EQ (value["name"].toString(), "kept") << number;

        if (expected)
            EXPECT_TRUE (value["bpm"].isDouble() && static_cast<double> (value["bpm"]) == *expected) << number;
        else
            EXPECT_TRUE (value["bpm"].isVoid()) << number;
    }
}

TEST (Json, TheBellIsWrittenAsStrictJsonAndStillRead)
{
    // The value ends in a real bell, then a backslash and the letter a. The writer must change the
    // first and leave the second, so replacing \a in the finished text without regard to the
    // backslash before it would spoil the value.
    const auto value = jsonObject ({ { "bell\a", "ding\a\\a" } });

    EXPECT_EQ (toJsonLine (value), R"({"bell\u0007": "ding\u0007\\a"})");
    EXPECT_EQ (toJsonText (value), "{\r\n  "
                                   R"("bell\u0007": "ding\u0007\\a")"
                                   "\r\n}");

    const auto read = parseJson (R"(["\a", "\u0007"])");
    EXPECT_EQ (read[0].toString(), "\a");
    EXPECT_EQ (read[1].toString(), "\a");
}

TEST (Json, AFileKeepsEmojiAndHasWindowsLineEnds)
{
    const auto file = scratch ("names.json");
    ASSERT_TRUE (writeJsonFile (file, jsonObject ({ { "name", utf8 ("Sœur 🎤") }, { "count", 3 } })));

    EXPECT_EQ (readJsonFile (file)["name"].toString(), utf8 ("Sœur 🎤"));
    // The line ends are the same on all platforms, so this looks at the raw text of the file;
    // reading it back as JSON would not show them.
    EXPECT_TRUE (file.loadFileAsString().startsWith ("{\r\n"));
}

// A finite number beyond the range goes to the nearest limit, and a fraction is cut towards zero.
// Not-a-number, infinity and an empty var have no nearest limit, so they give the fallback passed
// as the second argument.
TEST (Values, NumbersSaturateAndNonFiniteOnesFallBack)
{
    EXPECT_EQ (toInt (2.9), 2);
    EXPECT_EQ (toInt ("-7"), -7);
    EXPECT_EQ (toInt (-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ (toInt64 (1e300), std::numeric_limits<juce::int64>::max());
    EXPECT_EQ (toFloat (1e300), std::numeric_limits<float>::max());
    EXPECT_EQ (toInt (std::nan (""), 5), 5);
    EXPECT_EQ (toDouble (HUGE_VAL, 0.5), 0.5);
    EXPECT_EQ (toDouble ({}, 0.5), 0.5);
}

TEST (ValueTrees, ReadsWhatJuceWritesButNothingCutShort)
{
    const juce::ValueTree tree { "Root",
                                 { { "text", utf8 ("é🎤") }, { "int", -3 }, { "yes", true }, { "no", false } },
                                 { { "Child", { { "double", 0.25 }, { "long", juce::int64 { 1 } << 40 } } } } };
    // JUCE's own writer makes the bytes, so the test holds readValueTree to JUCE's format and not
    // to a copy of it kept here.
    juce::MemoryOutputStream written;
    tree.writeToStream (written);

    EXPECT_TRUE (readValueTree (written.getData(), written.getDataSize()).isEquivalentTo (tree));

    // Tries each shorter length, from no bytes to all but the last, so the cut falls once at every
    // place in the format. A tree with a property or child missing would count as valid and fail
    // here.
    for (size_t size = 0; size < written.getDataSize(); ++size)
        EXPECT_FALSE (readValueTree (written.getData(), size).isValid()) << size;
}

TEST (ValueTrees, AbsurdCountsAndDepthsAreRefused)
{
    using namespace std::string_literals;

    // The s suffix is needed: these texts contain zero bytes, and a plain literal turned into a
    // std::string would end at the first of them, just after the name.
    EXPECT_FALSE (treeFrom ("TavrelState\0\4\0\x94\x35\x77"s).isValid());
    EXPECT_FALSE (treeFrom ("T\0\1\1name\0\4\xff\xff\xff\x7f\5"s).isValid());
    EXPECT_FALSE (treeFrom (repeated ("T\0\0\1\1"s, 200'000)).isValid());
}
} // namespace tavrel::test
