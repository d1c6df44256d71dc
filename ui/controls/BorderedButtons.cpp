/*
 * Paints the two bordered buttons as a filled rectangle in the fixed frame colour. The text button
 * writes its label centred in the display font, and the image button draws its tinted icon over
 * the middle half. Both ignore the highlighted and down flags, so their look comes only from their
 * colour ids and icon.
 */
#include "ui/controls/BorderedButtons.h"

#include "ui/controls/ButtonPainting.h"
#include "ui/controls/ImageTint.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"

namespace
{
constexpr float textHeightVh = 2.2f;
} // namespace

BorderedTextButton::BorderedTextButton (const juce::String& buttonText) : juce::TextButton (buttonText) {}
BorderedTextButton::~BorderedTextButton() = default;

void BorderedTextButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto bounds = getLocalBounds().toFloat();
    paintFramedRectangle (g, bounds, findColour (juce::TextButton::buttonColourId), borderedButtonFrame);
    g.setColour (findColour (juce::TextButton::textColourOffId));
    // The text height is a fixed 2.2 vh, not taken from the button's height. The final true lets
    // drawText shorten text that does not fit.
    g.setFont (displayFont (vh (textHeightVh)));
    g.drawText (getButtonText(), bounds, juce::Justification::centred, true);
}

BorderedImageButton::BorderedImageButton() : juce::ImageButton (juce::String()) {}
BorderedImageButton::~BorderedImageButton() = default;

void BorderedImageButton::setIcon (const juce::Image& image)
{
    // The tint is applied once here, not at each paint; scaledIcon then keeps the scaled copy
    // between paints.
    icon = tintImage (image, textBright);
    repaint();
}

void BorderedImageButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto bounds = getLocalBounds().toFloat();
    paintFramedRectangle (g, bounds, findColour (juce::TextButton::buttonColourId), borderedButtonFrame);
    // Until setIcon is given a valid image, only the frame is painted.
    if (icon.isValid())
        drawIconInMiddleHalf (g, icon, bounds, scaledIcon);
}
