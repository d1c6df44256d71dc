/*
 * Checks that `EmbeddedTypeface::create` gives the same face that
 * `juce::Typeface::createSystemTypefaceFor` gives from the same bytes, for each of two embedded
 * fonts. The two faces must agree on name, style, ascent and descent. For every test character
 * they must also agree on glyph numbers, offsets and outline, and on the width of every ordered
 * pair of characters. A second test requires a null face for bytes that are no font and for a size
 * of zero.
 */
#include <gtest/gtest.h>

#include "resources/EmbeddedAssets.h"
#include "ui/controls/EmbeddedTypeface.h"

namespace
{
struct EmbeddedFont
{
    const char* data;
    int size;
};

// Gives printable ASCII from space to tilde, followed by a few characters beyond ASCII written as
// UTF-8 bytes.
juce::String printable()
{
    juce::String text;
    for (juce::juce_wchar c = 32; c < 127; ++c)
        text << juce::String::charToString (c);
    return text + juce::String (juce::CharPointer_UTF8 ("\xc2\xb0\xc2\xb1\xc3\xa9\xe2\x80\x94\xe2\x80\xa6"));
}
} // namespace

// Text in the embedded faces looks exactly as JUCE's own loader of the same bytes draws it:
// the same outline for every glyph, the same advances and kerning, the same metrics.
TEST (EmbeddedTypeface, drawsEveryGlyphAsJucesOwnLoaderOfTheSameBytes)
{
    using namespace EmbeddedAssets;
    for (const auto& font : { EmbeddedFont { font_ttf, font_ttfSize }, EmbeddedFont { font2_ttf, font2_ttfSize } })
    {
        const auto ours = EmbeddedTypeface::create (font.data, (size_t) font.size);
        const auto juces = juce::Typeface::createSystemTypefaceFor (font.data, (size_t) font.size);
        // Stops here so that a null face is never dereferenced below.
        ASSERT_NE (ours, nullptr);
        SCOPED_TRACE (juces->getName().toStdString());
        EXPECT_EQ (ours->getName(), juces->getName());
        EXPECT_EQ (ours->getStyle(), juces->getStyle());
        EXPECT_EQ (ours->getAscent(), juces->getAscent());
        EXPECT_EQ (ours->getDescent(), juces->getDescent());

        const auto text = printable();
        for (auto c : text)
        {
            const juce::String glyph = juce::String::charToString (c);
            juce::Array<int> ourGlyphs, juceGlyphs;
            juce::Array<float> ourOffsets, juceOffsets;
            ours->getGlyphPositions (glyph, ourGlyphs, ourOffsets);
            juces->getGlyphPositions (glyph, juceGlyphs, juceOffsets);
            // Must match before `[0]` is used to fetch outlines, so this one is fatal.
            ASSERT_EQ (ourGlyphs, juceGlyphs) << glyph;
            EXPECT_EQ (ourOffsets, juceOffsets) << glyph;

            juce::Path ourShape, juceShape;
            ours->getOutlineForGlyph (ourGlyphs[0], ourShape);
            juces->getOutlineForGlyph (juceGlyphs[0], juceShape);
            EXPECT_EQ (ourShape.toString(), juceShape.toString()) << glyph;

            // Every pair, so that each kerning the font defines is met.
            for (auto next : text)
            {
                // Two-character strings catch kerning, which the width of a single glyph cannot
                // show.
                const auto pair = glyph + juce::String::charToString (next);
                EXPECT_EQ (ours->getStringWidth (pair), juces->getStringWidth (pair)) << pair;
            }
        }
    }
}

TEST (EmbeddedTypeface, bytesThatAreNoFontGiveNoFace)
{
    const char notAFont[] = "not a font at all";
    EXPECT_EQ (EmbeddedTypeface::create (notAFont, sizeof (notAFont)), nullptr);
    // A size of zero must also give no face, even with readable bytes behind the pointer.
    EXPECT_EQ (EmbeddedTypeface::create (notAFont, 0), nullptr);
}
