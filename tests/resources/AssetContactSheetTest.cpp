/*
 * Decodes embedded images by file name and lays them out in rows on a contact sheet: background
 * frames, can frames, icons plain and tinted at small sizes, the logos, and the help pages drawn
 * over a dark frame. Every decode asserts that the image is valid, except the repeated icon
 * decodes in the tinted row. The sheet is written out as a file whose size must exceed 100000
 * bytes.
 */
#include <gtest/gtest.h>

#include "resources/EmbeddedAssets.h"
#include "ui/controls/ControlPainting.h"
#include "ui/controls/Palette.h"

namespace
{
juce::Image decode (const juce::String& fileName)
{
    // The embedded symbol is the file name with each dot turned into an underscore, so help1.png
    // becomes help1_png.
    const auto symbol = fileName.replaceCharacter ('.', '_');
    int size = 0;
    const auto* data = EmbeddedAssets::findResource (symbol.toRawUTF8(), size);
    // A name with no resource gives an invalid image, which the callers' isValid checks catch.
    return data == nullptr ? juce::Image() : juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

// The picture scaled to fit the box, over a flat backdrop, optionally tinted as the
// look-and-feels tint icons.
juce::Image onBackdrop (const juce::Image& picture, int width, int height, juce::Colour backdrop,
                        std::optional<juce::Colour> tint = {})
{
    juce::Image out (juce::Image::ARGB, width, height, true);
    juce::Graphics g (out);
    g.fillAll (backdrop);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    if (tint)
        g.setColour (*tint);
    // With a tint, the last argument makes drawImage fill the picture's alpha with the current
    // colour, so the icon becomes a flat shape in that colour; without one, the picture's own
    // pixels are drawn.
    g.drawImage (picture, out.getBounds().toFloat(), juce::RectanglePlacement::centred, tint.has_value());
    return out;
}

// Frame numbers are padded to four digits, so ("can", 5) gives can_0005.png.
juce::String frameName (const char* set, int frame) { return juce::String::formatted ("%s_%04d.png", set, frame); }
} // namespace

TEST (AssetContactSheet, writesEveryIconLogoSomeFramesAndTheHelpPages)
{
    controltest::Gallery sheet;

    for (const auto* set : { "bgdark", "bglight", "bgpb" })
    {
        for (const int frame : { 1, 8, 15, 22, 30 })
        {
            const auto image = decode (frameName (set, frame));
            ASSERT_TRUE (image.isValid());
            // Background frames are reduced to 320 by 240.
            sheet.add (frameName (set, frame), image.rescaled (320, 240, juce::Graphics::highResamplingQuality));
        }
        sheet.startRow();
    }

    for (const int frame : { 1, 5, 10, 15, 20, 30, 40, 50, 60 })
    {
        const auto image = decode (frameName ("can", frame));
        ASSERT_TRUE (image.isValid());
        sheet.add (frameName ("can", frame), onBackdrop (image, 120, 338, bgMid));
    }
    sheet.startRow();

    const char* icons[] = { "dice.png", "edit.png", "eye.png", "file.png", "folder.png",
                            "freeze.png", "gear.png", "moon.png", "sun.png" };
    for (const auto* icon : icons)
    {
        const auto image = decode (icon);
        ASSERT_TRUE (image.isValid());
        sheet.add (icon, onBackdrop (image, 128, 128, bgMid));
    }
    sheet.startRow();
    // These icons are not checked again here, because the row above has already asserted that each
    // one is valid.
    for (const auto* icon : icons)
    {
        const auto image = decode (icon);
        sheet.add ("tinted, 24 px", onBackdrop (image, 24, 24, bgRaised, accentBright));
        sheet.add ("16 px", onBackdrop (image, 16, 16, bgDark, textDim));
    }
    sheet.startRow();

    for (const auto* logo : { "logo.png", "logo_alpha_clipped.png" })
    {
        const auto image = decode (logo);
        ASSERT_TRUE (image.isValid());
        // Each logo is drawn at half its own width and height.
        sheet.add (logo, onBackdrop (image, image.getWidth() / 2, image.getHeight() / 2, bgDark));
        sheet.add ("small", onBackdrop (image, 160, 40, bgRaised));
    }
    sheet.startRow();

    // The help pages as they cover the default window over the dark background.
    const auto backdrop = decode ("bgdark_0001.png").rescaled (640, 480, juce::Graphics::highResamplingQuality);
    for (const auto* page : { "help1.png", "help2.png", "help3.png" })
    {
        const auto image = decode (page);
        ASSERT_TRUE (image.isValid());
        auto shown = backdrop.convertedToFormat (juce::Image::ARGB);
        juce::Graphics g (shown);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        // stretchToFit fills the whole 640 by 480 without keeping the page's aspect ratio.
        g.drawImage (image, shown.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
        sheet.add (page, shown);
    }

    const auto file = sheet.write ("asset-contact-sheet.png");
    // The size check only shows that something substantial was written.
    EXPECT_GT (file.getSize(), 100000);
}
