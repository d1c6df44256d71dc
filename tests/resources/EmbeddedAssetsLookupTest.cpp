/*
 * Tests the embedded asset lookup: findResource by exact symbol name, its size out-parameter and
 * its null result on a miss, a name whose hash collides with a real one, the mapping from symbol
 * back to file name, and the leading bytes of the two fonts.
 */
#include <gtest/gtest.h>

#include "resources/EmbeddedAssets.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace
{
// The lookup's hash, restated so the test can show that its colliding name really collides.
std::uint32_t hashOf (const std::string& s)
{
    std::uint32_t h = 0;
    for (const char c : s)
        h = h * 31u + static_cast<std::uint32_t> (static_cast<signed char> (c));
    return h;
}
} // namespace

TEST (EmbeddedAssetsLookup, findsFilesBySymbolNameOnly)
{
    int size = -1;
    EXPECT_EQ (EmbeddedAssets::findResource ("font_ttf", size), EmbeddedAssets::font_ttf);
    EXPECT_EQ (size, EmbeddedAssets::font_ttfSize);
    EXPECT_GT (size, 0);

    for (int i = 0; i < EmbeddedAssets::resourceCount; ++i)
    {
        EXPECT_NE (EmbeddedAssets::findResource (EmbeddedAssets::resourceNames[i], size), nullptr);
        EXPECT_GT (size, 0) << EmbeddedAssets::resourceNames[i];
    }

    // A miss must return null and set size to 0: a file name with a dot, the empty name, wrong
    // case, a trailing space and a bare prefix of a real name.
    for (const char* missing : { "font.ttf", "", "FONT_TTF", "font_ttf ", "logo" })
    {
        size = -1;
        EXPECT_EQ (EmbeddedAssets::findResource (missing, size), nullptr) << missing;
        EXPECT_EQ (size, 0) << missing;
    }

    size = -1;
    // A null name is also handled as a miss.
    EXPECT_EQ (EmbeddedAssets::findResource (nullptr, size), nullptr);
    EXPECT_EQ (size, 0);
}

TEST (EmbeddedAssetsLookup, aNameSharingAnotherNamesHashFindsNothing)
{
    // "fo" and "gP" add the same to the hash: 'f' * 31 + 'o' == 'g' * 31 + 'P'.
    const std::string colliding = "gPnt_ttf";
    ASSERT_EQ (hashOf (colliding), hashOf ("font_ttf"));
    // Pins the restated hash to a fixed value, not only to the two names agreeing with each other.
    ASSERT_EQ (hashOf ("font_ttf"), 365968886u);

    int size = -1;
    // Equal hashes alone are not a match, so the colliding name finds nothing.
    EXPECT_EQ (EmbeddedAssets::findResource (colliding.c_str(), size), nullptr);
    EXPECT_EQ (size, 0);
}

TEST (EmbeddedAssetsLookup, symbolNamesGiveTheirFileNames)
{
    for (int i = 0; i < EmbeddedAssets::resourceCount; ++i)
    {
        std::string expected = EmbeddedAssets::sourceFileNames[i];
        for (auto& c : expected)
            if (c == '.')
                c = '_';
        // Each symbol is its file name with every dot turned into an underscore.
        EXPECT_EQ (expected, EmbeddedAssets::resourceNames[i]);
        EXPECT_STREQ (EmbeddedAssets::getOriginalFileName (EmbeddedAssets::resourceNames[i]),
                      EmbeddedAssets::sourceFileNames[i]);
    }

    EXPECT_STREQ (EmbeddedAssets::getOriginalFileName ("font_ttf"), "font.ttf");
    EXPECT_EQ (EmbeddedAssets::getOriginalFileName ("font.ttf"), nullptr);
    EXPECT_EQ (EmbeddedAssets::getOriginalFileName (""), nullptr);
    EXPECT_EQ (EmbeddedAssets::getOriginalFileName (nullptr), nullptr);
}

TEST (EmbeddedAssetsLookup, fontsAreTheCopiedFontFiles)
{
    // TrueType starts 00 01 00 00; OpenType with CFF outlines starts "OTTO".
    EXPECT_EQ (std::memcmp (EmbeddedAssets::font2_ttf, "\0\1\0\0", 4), 0);
    EXPECT_EQ (std::memcmp (EmbeddedAssets::font_ttf, "OTTO", 4), 0);
    // The byte just past the font data must be zero.
    EXPECT_EQ (EmbeddedAssets::font_ttf[EmbeddedAssets::font_ttfSize], 0);
}
