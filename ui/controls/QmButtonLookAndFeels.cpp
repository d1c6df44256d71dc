#include "ui/controls/QmButtonLookAndFeels.h"

#include "ui/controls/ButtonPainting.h"
#include "ui/controls/Palette.h"

namespace
{
constexpr float compactCircleShare = 0.6f;
// The compact text sits slightly up and left of centre, where the circle's glyphs look centred.
constexpr float compactTextShiftX = 0.015f, compactTextShiftY = 0.03f;
} // namespace

namespace QmButton
{
void BorderedLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background, bool, bool)
{
    paintFramedRectangle (g, button.getLocalBounds().toFloat(), background, bgMid);
}

void RoundedLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background, bool, bool)
{
    paintFramedPill (g, button.getLocalBounds().toFloat(), background);
}

juce::Rectangle<float> CompactRoundedLookAndFeel::circleBounds (juce::Rectangle<float> buttonBounds)
{
    const float w = buttonBounds.getWidth(), h = buttonBounds.getHeight();
    return buttonBounds.reduced ((w - compactCircleShare * std::min (w, h)) / 2.0f);
}

void CompactRoundedLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background, bool, bool)
{
    const auto circle = circleBounds (button.getLocalBounds().toFloat());
    if (! circle.isEmpty())
        paintFramedPill (g, circle, background);
}

void CompactRoundedLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto bounds = button.getLocalBounds().toFloat();
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId));
    g.drawText (button.getButtonText(),
                bounds.translated (-compactTextShiftX * bounds.getWidth(), -compactTextShiftY * bounds.getHeight()),
                juce::Justification::centred, true);
}
} // namespace QmButton
