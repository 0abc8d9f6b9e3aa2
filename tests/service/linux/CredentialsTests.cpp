/*
 * Tests the stored token by writing the credentials file directly and reading it back through
 * Credentials, and the reverse. Both tests build their bytes with scrambled and put them in place
 * with store.
 */
#include "service/Credentials.h"

#include "platform/Json.h"
#include "platform/Product.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tavrel::test
{
namespace
{
// XOR with a key that repeats every 16 bytes is its own inverse, so this both scrambles and
// unscrambles.
std::string scrambled (std::string text)
{
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char> (text[i] ^ product::scrambleKey[i % 16]);

    return text;
}

void store (const std::string& bytes)
{
    ASSERT_TRUE (writeWholeFile (Credentials::path(), bytes.data(), bytes.size()));
}

TEST (Credentials, AreScrambledJsonThatOnlyTheOwnerCanRead)
{
    const auto file = juce::File ("~/.config/Tavrel/credentials.dat");
    // The extra field has to survive a change of token.
    store (scrambled (R"({"token": "old", "kept": 1})"));
    EXPECT_EQ (Credentials::token(), "old");

    ASSERT_TRUE (Credentials::setToken ("new"));

    const auto bytes = readWholeFile (file).value();
    EXPECT_EQ (std::string (bytes.begin(), bytes.end()), scrambled (R"({"token": "new", "kept": 1})"));
    EXPECT_EQ (std::filesystem::status (file.getFullPathName().toStdString()).permissions(),
               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST (Credentials, ADamagedFileHoldsNoTokenAndCanBeReplaced)
{
    // In turn: empty, not scrambled, not an object, cut short, and nested too deeply to parse.
    for (const auto& bytes : { std::string(), std::string (R"({"token": "plain"})"), scrambled (R"(["token"])"),
                               scrambled (R"({"token": "cut)"), scrambled (std::string (100'000, '[')) })
    {
        store (bytes);
        EXPECT_EQ (Credentials::token(), "");
        EXPECT_TRUE (Credentials::setToken ("fresh"));
        EXPECT_EQ (Credentials::token(), "fresh");
    }
}
} // namespace
} // namespace tavrel::test
