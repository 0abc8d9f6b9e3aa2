/*
 * Adds header fields in the order of their arrival, then looks at the merged list through toPairs
 * and fieldValue. Names are matched without regard to case, and clear makes the same object ready
 * for another reply.
 */
#include "platform/HeaderFields.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
TEST (HeaderFields, ARepeatedNameKeepsItsFirstSpellingAndGathersEveryValue)
{
    HeaderFields fields;
    const std::pair<const char*, const char*> arrived[] {
        { "Set-Cookie", "a=1" }, { "Retry-After", "7" }, { "set-COOKIE", "b=2" },
        { "SET-COOKIE", "" },    { "x-Note", "é" },      { "Set-Cookie", "c=3" },
    };

    for (const auto& [name, value] : arrived)
        fields.add (name, juce::CharPointer_UTF8 (value));

    const auto pairs = fields.toPairs();
    const auto& keys = pairs.getAllKeys();

    EXPECT_THAT (std::vector<juce::String> (keys.begin(), keys.end()),
                 testing::UnorderedElementsAre ("Set-Cookie", "Retry-After", "x-Note"));
    // An empty value still takes its place in the list, hence the two commas in a row.
    EXPECT_EQ (fieldValue (pairs, "set-cookie"), "a=1,b=2,,c=3");
    EXPECT_EQ (fieldValue (pairs, "X-NOTE"), juce::String (juce::CharPointer_UTF8 ("é")));
    EXPECT_EQ (fieldValue (pairs, "retry-after"), "7");

    // An interim reply's fields make way for those of the final one.
    fields.clear();
    fields.add ("set-cookie", "d=4");
    // The lower-case spelling shows that clear forgot the name as well as its values; otherwise
    // the earlier "Set-Cookie" would still be the key.
    EXPECT_EQ (fields.toPairs().getAllKeys(), juce::StringArray ("set-cookie"));
    EXPECT_EQ (fieldValue (fields.toPairs(), "Set-Cookie"), "d=4");
}
} // namespace
} // namespace tavrel::test
