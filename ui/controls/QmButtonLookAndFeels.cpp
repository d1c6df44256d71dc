/*
 * Paints the panel's button styles through pictures kept with each button. Every drawing method
 * builds a string key of what its picture shows and passes it, with the button's bounds and a
 * painting lambda, to a CachedLayer in the button's Faces: one layer holds the background and one
 * the text. TextLookAndFeel sizes and places the text. The three background styles differ only in
 * the shape painted: a framed rectangle, a pill, or the circle from circleBounds.
 */
#include "ui/controls/QmButtonLookAndFeels.h"

#include "ui/controls/ButtonPainting.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"

namespace
{
constexpr float compactCircleShare = 0.6f;
constexpr float textHeightShare = 0.6f;
// JUCE's 16 px cap in the 1280 x 960 window.
constexpr float maxTextHeightVh = 16.0f / 9.6f;
constexpr float disabledTextAlpha = 0.5f;
// The compact text sits slightly up and left of centre, where the circle's glyphs look centred.
constexpr float compactTextShiftX = 0.015f, compactTextShiftY = 0.03f;

// Everything a button's text picture shows.
template <typename Area>
juce::String faceKey (const juce::String& text, juce::Colour colour, const juce::Font& font, Area area)
{
    // Two pictures share a key only when text, colour, font height and area all match. The font is
    // keyed by its height alone.
    return text + "|" + colour.toString() + "|" + juce::String (font.getHeight()) + "|" + area.toString();
}
} // namespace

namespace QmButton
{
juce::Font TextLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // For example, a 20 px button gets 12 px text, unless the scaled cap is lower.
    return displayFont (std::min (vh (maxTextHeightVh), textHeightShare * (float) buttonHeight));
}

void TextLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    const auto text = button.getButtonText();
    const int width = button.getWidth();
    // JUCE's margin: the corner's share, at most the font's cap height.
    const int margin = std::min (juce::roundToInt (font.getHeight() * textHeightShare), 2 + std::min (width, button.getHeight()) / 4);
    // room is half the width the text leaves free, and is negative for text wider than the button.
    // The jlimit below keeps the margin between 0 and room: 90 px of text in 100 px cuts the
    // margin of 7 to 5.
    const int room = (width - juce::roundToInt (font.getStringWidthFloat (text))) / 2;
    const auto colour = button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId)
                            .withMultipliedAlpha (button.isEnabled() ? 1.0f : disabledTextAlpha);
    const auto area = button.getLocalBounds().reduced (juce::jlimit (0, margin, room), 0);
    facesOf (button).text.draw (g, button.getLocalBounds(), faceKey (text, colour, font, area), [&] (juce::Graphics& layer) {
        layer.setFont (font);
        layer.setColour (colour);
        layer.drawFittedText (text, area, juce::Justification::centred, 1);
    });
}

void BorderedLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background, bool, bool)
{
    // The key holds only the colour, since the hover and press flags are ignored.
    facesOf (button).background.draw (g, button.getLocalBounds(), background.toString(), [&] (juce::Graphics& layer) {
        paintFramedRectangle (layer, button.getLocalBounds().toFloat(), background, bgMid);
    });
}

void RoundedLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background, bool, bool)
{
    facesOf (button).background.draw (g, button.getLocalBounds(), background.toString(), [&] (juce::Graphics& layer) {
        paintFramedPill (layer, button.getLocalBounds().toFloat(), background);
    });
}

juce::Rectangle<float> CompactRoundedLookAndFeel::circleBounds (juce::Rectangle<float> buttonBounds)
{
    const float w = buttonBounds.getWidth(), h = buttonBounds.getHeight();
    // Every side is reduced by (w - 0.6 * min(w, h)) / 2. For example, 40 x 40 reduces by 8,
    // leaving a 24 x 24 circle. 100 x 40 reduces by 38, which uses up the whole height.
    return buttonBounds.reduced ((w - compactCircleShare * std::min (w, h)) / 2.0f);
}

void CompactRoundedLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background, bool, bool)
{
    const auto circle = circleBounds (button.getLocalBounds().toFloat());
    // Once the width exceeds 1.6 times the height, the circle is empty and no background is
    // painted.
    if (! circle.isEmpty())
        facesOf (button).background.draw (g, button.getLocalBounds(), background.toString(),
                                          [&] (juce::Graphics& layer) { paintFramedPill (layer, circle, background); });
}

void CompactRoundedLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto bounds = button.getLocalBounds().toFloat();
    const auto font = getTextButtonFont (button, button.getHeight());
    // Unlike TextLookAndFeel, no alpha is applied here for a disabled button.
    const auto colour = button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                                   : juce::TextButton::textColourOffId);
    const auto text = button.getButtonText();
    // For example, on a 40 x 40 button the text area moves 0.6 px left and 1.2 px up.
    const auto area = bounds.translated (-compactTextShiftX * bounds.getWidth(), -compactTextShiftY * bounds.getHeight());
    facesOf (button).text.draw (g, button.getLocalBounds(), faceKey (text, colour, font, area), [&] (juce::Graphics& layer) {
        layer.setFont (font);
        layer.setColour (colour);
        // Passing true gives an ellipsis on overflow instead of drawFittedText's squeezing.
        layer.drawText (text, area, juce::Justification::centred, true);
    });
}
} // namespace QmButton
