/*
 * Checks three questions about addresses: whether a text is a web address, whether two share an
 * origin, and where a redirect's Location leads. The functions work on text alone, so no host is
 * contacted.
 */
#include "platform/WebAddress.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
TEST (WebAddress, IsHttpOrHttpsWithAHost)
{
    for (const auto* address : { "http://a.example", "HTTPS://a.example:8443/x y?z#top" })
        EXPECT_TRUE (isWebAddress (address)) << address;

    // A leading space, a missing host, a quotation mark in the host and a line break in the path
    // each make the answer false.
    for (const auto* address :
         { "", "a.example", "file:///etc/passwd", "ftp://a.example", "calc.exe", "--help", " http://a.example",
           "http://", "http:///x", "http://a\" --flag", "http://a/\r\nX: 1" })
        EXPECT_FALSE (isWebAddress (address)) << address;
}

TEST (WebAddress, AnOriginIsSchemeHostAndPort)
{
    EXPECT_TRUE (haveSameOrigin ("https://a.example/x", "HTTPS://A.example?y"));

    // A host that merely begins with a.example is another host, and before an @ sign a.example is
    // user information, with the host behind it.
    for (const auto* other : { "http://a.example/x", "https://a.example:8443/x", "https://a.example.evil.example/x",
                               "https://a.example@evil.example/x", "https://a.example\\@evil.example/x" })
        EXPECT_FALSE (haveSameOrigin ("https://a.example/x", other)) << other;
}

TEST (WebAddress, ALocationIsResolvedAgainstItsSender)
{
    // The sender's query holds a slash, which must not count as part of its path: "y" replaces x
    // in /dir/, not the 1 after q=/. Likewise the :// inside a query does not make a location
    // absolute.
    const std::pair<const char*, const char*> cases[] {
        { "http://b.example/y", "http://b.example/y" },
        { "//b.example/y", "https://b.example/y" },
        { "/y?to=http://c", "https://a.example/y?to=http://c" },
        { "y", "https://a.example/dir/y" },
        { "?q=2", "https://a.example/dir/x?q=2" },
        { "file:/etc/passwd", "file:/etc/passwd" },
    };

    for (const auto& [location, target] : cases)
        EXPECT_EQ (resolveLocation ("https://a.example/dir/x?q=/1", location), target);

    // The sender has no path here, so the slash after the host has to be supplied.
    EXPECT_EQ (resolveLocation ("https://a.example", "y"), "https://a.example/y");
}
} // namespace
} // namespace tavrel::test
