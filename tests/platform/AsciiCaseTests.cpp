/*
 * Runs ascii::trimSpaces over a table of UTF-8 texts and compares whole results, so a space lost
 * from the middle shows as well as one left at an end. U+2003, U+205F and U+3000 go, while the
 * no-break spaces U+00A0 and U+202F stay.
 */
#include "platform/AsciiCase.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
TEST (AsciiCase, TrimsTheSpacesOfItsRuleAtBothEndsAlone)
{
    const auto text = [] (const char* utf8) { return juce::String::fromUTF8 (utf8); };

    // The text, then what the trim leaves of it.
    const std::pair<const char*, const char*> cases[] = {
        { " \t idea \v\f\r\n", "idea" },
        { "idea\u3000", "idea" },
        { "\u2003\u3000big idea\u205f", "big idea" },
        { "a\u3000b", "a\u3000b" },
        { "\u00a0idea\u202f", "\u00a0idea\u202f" },
        { "\u3000 \u3000", "" },
        { "", "" },
    };

    for (const auto& [given, trimmed] : cases)
        EXPECT_EQ (ascii::trimSpaces (text (given)), text (trimmed)) << given;
}
} // namespace tavrel::test
