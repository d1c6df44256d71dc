/*
 * Checks the two embedded typefaces. Each getter hands back the same shared face on every call,
 * the two faces differ and carry their expected names, and the font helpers wrap those faces at
 * the requested pixel height, raised to minimumTextHeight when the request is too small.
 */
#include <gtest/gtest.h>

#include "ui/controls/Typefaces.h"

TEST (Typefaces, eachFaceLoadsOnceFromTheEmbeddedFonts)
{
    const auto display = getDisplayTypeface();
    const auto mono = getMonoTypeface();
    ASSERT_NE (display, nullptr);
    ASSERT_NE (mono, nullptr);

    // Comparing the raw pointers from a second call shows the face is kept and handed out again,
    // not parsed anew on each call.
    EXPECT_EQ (getDisplayTypeface().get(), display.get());
    EXPECT_EQ (getMonoTypeface().get(), mono.get());
    EXPECT_NE (display.get(), mono.get());

    EXPECT_EQ (display->getName(), "Bebas Neue");
    EXPECT_EQ (mono->getName(), "Agave");
}

TEST (Typefaces, fontHelpersUseTheirFaceAtThePixelHeight)
{
    const auto display = displayFont (24.0f);
    EXPECT_EQ (display.getTypefacePtr().get(), getDisplayTypeface().get());
    EXPECT_FLOAT_EQ (display.getHeight(), 24.0f);

    const auto mono = monoFont (13.0f);
    EXPECT_EQ (mono.getTypefacePtr().get(), getMonoTypeface().get());
    EXPECT_FLOAT_EQ (mono.getHeight(), 13.0f);

    // Real glyphs, not the empty fallback of a face that failed to parse.
    EXPECT_GT (display.getStringWidthFloat ("VORLASH"), 24.0f);
    EXPECT_GT (mono.getStringWidthFloat ("0123"), 13.0f);
}

TEST (Typefaces, noFontFallsBelowTheLegibleHeight)
{
    struct Case
    {
        float wanted, drawn;
    };
    // The cases bracket the threshold: 9.9 is raised to minimumTextHeight while 10.0 passes
    // through, so the limit lies above 9.9 and at most 10.
    for (const auto& c : { Case { 3.0f, minimumTextHeight }, Case { 9.9f, minimumTextHeight }, Case { 10.0f, 10.0f },
                           Case { 17.5f, 17.5f } })
    {
        EXPECT_FLOAT_EQ (displayFont (c.wanted).getHeight(), c.drawn) << c.wanted;
        EXPECT_FLOAT_EQ (monoFont (c.wanted).getHeight(), c.drawn) << c.wanted;
    }
}
