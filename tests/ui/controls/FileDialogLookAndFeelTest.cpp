/*
 * Checks that the file dialog's look-and-feel keeps to the palette and fonts. Button, combo-box
 * and label fonts use the mono typeface, and their height follows the control's height between a
 * floor and 16 pixels. The folder and document drawables are built once and then handed back on
 * later calls. applyDialogColourScheme sets a set of colour ids to palette colours. The last test
 * builds a real FileBrowserComponent, finds its combo-box child and checks every combo-box colour
 * it resolves against the palette; a plain combo box on the same look serves as a comparison.
 */
#include <gtest/gtest.h>

#include "ui/controls/FileDialogLookAndFeel.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"

#include <algorithm>
#include <iterator>

// Each case pairs a control height with the expected font height. For buttons the rows fit 0.6 of
// the height: 20 gives 12, and 40 would give 24 but is capped at 16. At 10 the scaled size would
// fall below the floor, so minimumTextHeight is expected.
TEST (FileDialogLook, fontsAreMonospaceAndCappedAtSixteenPixels)
{
    FileDialogLookAndFeel look;
    juce::TextButton button;
    juce::ComboBox box;
    juce::Label label;

    struct Case { int height; float font; };
    // The smallest never falls below the legible height.
    for (const auto& c : { Case { 40, 16.0f }, Case { 20, 12.0f }, Case { 10, minimumTextHeight } })
    {
        const auto font = look.getTextButtonFont (button, c.height);
        EXPECT_FLOAT_EQ (font.getHeight(), c.font) << c.height;
        EXPECT_EQ (font.getTypefacePtr().get(), getMonoTypeface().get());
    }
    // The combo-box font is taken from the box's own height, so it is resized per case. These rows
    // fit 0.85 of the height: 14 gives 11.9, and 30 is capped at 16.
    for (const auto& c : { Case { 30, 16.0f }, Case { 14, 11.9f }, Case { 10, minimumTextHeight } })
    {
        box.setSize (100, c.height);
        EXPECT_FLOAT_EQ (look.getComboBoxFont (box).getHeight(), c.font) << c.height;
    }
    // The label here has zero size, so 14 is a fixed label height, not one derived from bounds.
    EXPECT_FLOAT_EQ (look.getLabelFont (label).getHeight(), 14.0f);
    EXPECT_EQ (look.getLabelFont (label).getTypefacePtr().get(), getMonoTypeface().get());
}

TEST (FileDialogLook, folderAndDocumentImagesAreDecodedOnceEach)
{
    FileDialogLookAndFeel look;
    const auto* folder = look.getDefaultFolderImage();
    const auto* document = look.getDefaultDocumentFileImage();
    ASSERT_NE (folder, nullptr);
    ASSERT_NE (document, nullptr);
    EXPECT_NE (folder, document);
    // Asking again must return the same pointers, which shows the look keeps the drawables rather
    // than rebuilding them on each call.
    EXPECT_EQ (look.getDefaultFolderImage(), folder);
    EXPECT_EQ (look.getDefaultDocumentFileImage(), document);

    for (const auto* drawable : { folder, document })
    {
        const auto* image = dynamic_cast<const juce::DrawableImage*> (drawable);
        ASSERT_NE (image, nullptr);
        // Each drawable must wrap a bitmap, and the bitmap is expected to be 756 pixels wide.
        EXPECT_EQ (image->getImage().getWidth(), 756);
    }
}

TEST (FileDialogLook, colourSchemePaintsTheDialogsInThePalette)
{
    // A plain LookAndFeel_V4 is enough, because the scheme is applied through the base
    // look-and-feel's colour table.
    juce::LookAndFeel_V4 look;
    applyDialogColourScheme (look);
    struct Case { int id; juce::Colour colour; };
    for (const auto& c : { Case { juce::DirectoryContentsDisplayComponent::highlightColourId, accentBright },
                           Case { juce::ListBox::backgroundColourId, bgDark },
                           Case { juce::TextButton::buttonOnColourId, bgMid },
                           Case { juce::ScrollBar::trackColourId, bgRaised },
                           Case { juce::DocumentWindow::textColourId, textBright } })
        EXPECT_EQ (look.findColour (c.id), c.colour) << std::hex << c.id;
}

// The browser's path box is a combo box: every colour it paints with comes from the palette.
TEST (FileDialogLook, thePathBoxIsPaintedInThePalette)
{
    FileDialogLookAndFeel look;
    applyDialogColourScheme (look);
    const juce::Colour palette[] { accentBright, accentDark, accentMagenta, bgDark, bgMid, bgRaised, textBright, textDim };
    const auto inPalette = [&palette] (juce::Colour c) { return std::find (std::begin (palette), std::end (palette), c) != std::end (palette); };

    juce::FileBrowserComponent browser (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                        juce::File::getSpecialLocation (juce::File::tempDirectory), nullptr, nullptr);
    browser.setLookAndFeel (&look);
    juce::ComboBox plainBox;
    plainBox.setLookAndFeel (&look);

    // The loop keeps the last combo-box child it finds; the test only needs at least one to exist.
    juce::ComboBox* pathBox = nullptr;
    for (auto* child : browser.getChildren())
        if (auto* box = dynamic_cast<juce::ComboBox*> (child))
            pathBox = box;
    ASSERT_NE (pathBox, nullptr);

    // The browser's box and a freshly made box must both resolve only palette colours for every
    // combo-box colour id. The browser box could otherwise carry colours the browser sets on its
    // own.
    for (auto* box : { pathBox, &plainBox })
        for (const juce::ComboBox::ColourIds id : { juce::ComboBox::backgroundColourId, juce::ComboBox::textColourId, juce::ComboBox::arrowColourId,
                              juce::ComboBox::outlineColourId, juce::ComboBox::buttonColourId, juce::ComboBox::focusedOutlineColourId })
            EXPECT_TRUE (inPalette (box->findColour (id))) << std::hex << id << " " << box->findColour (id).toDisplayString (false);
    // The text editor and label colours are looked up on the look itself, because the path box's
    // editable text takes them from there.
    for (const int id : { (int) juce::TextEditor::backgroundColourId, (int) juce::TextEditor::textColourId, (int) juce::Label::textColourId })
        EXPECT_TRUE (inPalette (look.findColour (id))) << std::hex << id;

    browser.setLookAndFeel (nullptr);
    plainBox.setLookAndFeel (nullptr);
}
