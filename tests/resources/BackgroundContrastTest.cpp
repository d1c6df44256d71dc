/*
 * Decodes every frame of the three background sets from the embedded assets and checks that the
 * bright text colour keeps legible contrast against the lightest pixel of each frame.
 */
#include <gtest/gtest.h>

#include "resources/EmbeddedAssets.h"
#include "ui/controls/Palette.h"
#include "support/Contrast.h"

#include <juce_graphics/juce_graphics.h>

using contrasttest::contrast;
using contrasttest::legibleContrast;
using contrasttest::luminance;

namespace
{
constexpr int framesPerSet = 30;

juce::Image frame (const char* set, int number)
{
    // Builds the embedded symbol directly, for example bgdark_0001_png for frame 1 of the dark
    // set.
    const auto symbol = juce::String::formatted ("%s_%04d_png", set, number);
    int size = 0;
    const auto* data = EmbeddedAssets::findResource (symbol.toRawUTF8(), size);
    return data == nullptr ? juce::Image() : juce::ImageFileFormat::loadFrom (data, (size_t) size);
}
} // namespace

// Captions and values are drawn straight over the background: no pixel of any frame of any
// theme may be light enough to take the bright text under 4.5:1.
TEST (BackgroundContrast, theBrightTextStaysLegibleOverEveryPixelOfEveryFrame)
{
    for (const auto* set : { "bgdark", "bglight", "bgpb" })
        for (int number = 1; number <= framesPerSet; ++number)
        {
            const auto image = frame (set, number);
            ASSERT_TRUE (image.isValid()) << set << " " << number;
            const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
            // The search starts at 0 with a default colour, and the strict > keeps the first pixel
            // of the top luminance; a frame with no pixel above 0 keeps the default colour.
            double lightest = 0.0;
            juce::Colour lightestColour;
            for (int y = 0; y < pixels.height; ++y)
                for (int x = 0; x < pixels.width; ++x)
                    if (const auto c = pixels.getPixelColour (x, y); luminance (c) > lightest)
                    {
                        lightest = luminance (c);
                        lightestColour = c;
                    }
            // When the text is lighter than every pixel, the lightest pixel gives the lowest
            // ratio, so one comparison per frame stands for all of its pixels.
            EXPECT_GE (contrast (textBright, lightestColour), legibleContrast) << set << " frame " << number << " " << lightestColour.toString();
        }
}
