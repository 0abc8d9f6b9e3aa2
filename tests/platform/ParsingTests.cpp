#include "platform/Json.h"
#include "platform/ValueTrees.h"
#include "platform/Values.h"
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
    const std::string texts[] { "",
                                "plain words",
                                R"({"cut": [1, 2)",
                                R"(["cut\)",
                                "[1e]",
                                repeated ("[", 200'000),
                                repeated ("[", 200'000) + repeated ("]", 200'000),
                                repeated ("[']',", 200'000),
                                repeated (R"({"]":)", 200'000) };

    for (const auto& text : texts)
        EXPECT_TRUE (parseJson (text).isVoid()) << text.substr (0, 20);
}

TEST (Json, AnObjectOfMoreMembersThanOursEverHaveIsMalformed)
{
    const auto objectOf = [] (int numMembers, int numNames)
    {
        std::string text = "{";

        for (int i = 0; i < numMembers; ++i)
            text += (i > 0 ? ",\"" : "\"") + std::to_string (i % numNames) + "\":" + std::to_string (i);

        return text + "}";
    };

    const auto full = parseJson (objectOf (maxJsonMembers, maxJsonMembers));
    ASSERT_TRUE (isJsonObject (full));
    EXPECT_EQ (full.getDynamicObject()->getProperties().size(), maxJsonMembers);
    EXPECT_EQ (full["19999"], juce::var (19'999));

    EXPECT_TRUE (parseJson (objectOf (maxJsonMembers + 1, maxJsonMembers + 1)).isVoid());
    EXPECT_TRUE (parseJson ("[" + objectOf (360'000, 360'000) + "]").isVoid());

    // Names that come again are no new members: each keeps its first place and takes its last value.
    const auto repeats = parseJson (objectOf (360'000, 3));
    ASSERT_TRUE (isJsonObject (repeats));
    const auto& members = repeats.getDynamicObject()->getProperties();
    ASSERT_EQ (members.size(), 3);
    EXPECT_EQ (members.getName (0).toString(), "0");
    EXPECT_EQ (members.getName (2).toString(), "2");
    EXPECT_EQ (repeats["0"], juce::var (359'997));
}

TEST (Json, ReadsWhatJucesParserGetsWrong)
{
    const auto values = parseJson ("\xef\xbb\xbf"
                                   R"(["\ud83c\udfa4 \u00e9", "\ud83c!", "\\ud83c\"[", 18446744073709551617, ")"
                                   "bad \xff byte\"]");

    EXPECT_EQ (values[0].toString(), utf8 ("🎤 é"));
    EXPECT_EQ (values[1].toString(), utf8 ("\ufffd!"));
    EXPECT_EQ (values[2].toString(), R"(\ud83c"[)");
    EXPECT_EQ (toInt (values[3]), std::numeric_limits<int>::max());
    EXPECT_EQ (values[4].toString(), utf8 ("bad \ufffd byte"));
}

TEST (Json, ANumberOutOfADoublesRangeLosesOnlyItsOwnValue)
{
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
        EXPECT_EQ (value["name"].toString(), "kept") << number;

        if (expected)
            EXPECT_TRUE (value["bpm"].isDouble() && static_cast<double> (value["bpm"]) == *expected) << number;
        else
            EXPECT_TRUE (value["bpm"].isVoid()) << number;
    }
}

TEST (Json, TheBellIsWrittenAsStrictJsonAndStillRead)
{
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
    EXPECT_TRUE (file.loadFileAsString().startsWith ("{\r\n"));
}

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
    juce::MemoryOutputStream written;
    tree.writeToStream (written);

    EXPECT_TRUE (readValueTree (written.getData(), written.getDataSize()).isEquivalentTo (tree));

    for (size_t size = 0; size < written.getDataSize(); ++size)
        EXPECT_FALSE (readValueTree (written.getData(), size).isValid()) << size;
}

TEST (ValueTrees, AbsurdCountsAndDepthsAreRefused)
{
    using namespace std::string_literals;

    EXPECT_FALSE (treeFrom ("TavrelState\0\4\0\x94\x35\x77"s).isValid());
    EXPECT_FALSE (treeFrom ("T\0\1\1name\0\4\xff\xff\xff\x7f\5"s).isValid());
    EXPECT_FALSE (treeFrom (repeated ("T\0\0\1\1"s, 200'000)).isValid());
}
} // namespace tavrel::test
