/*
 * Tests the static checks of WebAddress. isSafeHttps runs against a table of accepted and refused
 * addresses. isSafeHttpsOnHost must match the host exactly. hostOf must lowercase the host and
 * return empty for anything but https.
 */
#include <gtest/gtest.h>

#include "services/WebAddress.h"

TEST (WebAddress, onlyWellFormedHttpsAddressesWithoutShellCharactersPass)
{
    const juce::String longPath = "https://example.com/" + juce::String::repeatedString ("a", WebAddress::maxLength - 20);
    ASSERT_EQ (longPath.length(), WebAddress::maxLength);

    // The scheme is matched without regard to case, and ports, queries, fragments and percent
    // escapes pass. Whitespace, quotes, backticks, dollar signs, backslashes, a user part, an
    // empty or non-numeric port, an empty host or label, an underscore, a leading hyphen and
    // non-ASCII host letters are refused.
    const std::pair<juce::String, bool> cases[] = {
        { "https://quenmoor.example/download/vorlash-1.2.zip", true },
        { "HTTPS://Example.com", true },
        { "https://example.com:443/x?a=1&b=2#top", true },
        { "https://example.com/%20x", true },
        { longPath, true },
        { longPath + "a", false },
        { "http://example.com/x", false },
        { "javascript:alert(1)", false },
        { "$(id)", false },
        { "file:///etc/passwd", false },
        { "https://example.com/$(id)", false },
        { "https://example.com/a b", false },
        { "https://example.com/a\tb", false },
        { "https://example.com/x\n", false },
        { "https://example.com/\"x", false },
        { "https://example.com/'x", false },
        { "https://example.com/`id`", false },
        { "https://example.com\\x", false },
        { "https://user@example.com/", false },
        { "https://example.com@evil.example/", false },
        { "https://example.com:/x", false },
        { "https://example.com:abc/x", false },
        { "https://", false },
        { "https:///path", false },
        { "https://exa_mple.com", false },
        { "https://-bad.example", false },
        { "https://a..b", false },
        { juce::String (juce::CharPointer_UTF8 ("https://ex\xc3\xa4mple.com")), false },
        { "", false },
    };
    for (const auto& [address, safe] : cases)
        EXPECT_EQ (WebAddress::isSafeHttps (address), safe) << address;
}

TEST (WebAddress, hostMustMatchExactly)
{
    const juce::String host = "updates.quenmoor.example";
    // Host comparison ignores letter case and the port. A longer host ending elsewhere, the host
    // named only in the path, the parent domain and plain http are refused.
    const std::pair<juce::String, bool> cases[] = {
        { "https://updates.quenmoor.example/vorlash.zip", true },
        { "https://Updates.Quenmoor.Example:8443/x", true },
        { "https://updates.quenmoor.example.evil.example/x", false },
        { "https://evil.example/updates.quenmoor.example", false },
        { "https://quenmoor.example/x", false },
        { "http://updates.quenmoor.example/x", false },
    };
    for (const auto& [address, accepted] : cases)
        EXPECT_EQ (WebAddress::isSafeHttpsOnHost (address, host), accepted) << address;

    // An empty allowed host accepts no address.
    EXPECT_FALSE (WebAddress::isSafeHttpsOnHost ("https://updates.quenmoor.example/", ""));
    // hostOf drops the scheme, port and path and lowercases what remains.
    EXPECT_EQ (WebAddress::hostOf ("https://Example.COM:1/x"), "example.com");
    EXPECT_EQ (WebAddress::hostOf ("http://example.com"), "");
}
