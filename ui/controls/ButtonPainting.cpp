#include "ui/controls/ButtonPainting.h"

#include "ui/controls/Palette.h"

namespace
{
constexpr float frameThickness = 3.0f;
constexpr float iconOpacity = 0.7f;
} // namespace

void paintFramedRectangle (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour fill, juce::Colour frame)
{
    g.setColour (fill);
    g.fillRect (bounds);
    g.setColour (frame);
    g.drawRect (bounds, frameThickness);
}

void paintFramedPill (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour fill)
{
    // JUCE limits the corner to half the shorter side.
    const float corner = bounds.getWidth() / 2.0f;
    g.setColour (fill);
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (bgMid);
    g.drawRoundedRectangle (bounds, corner, frameThickness);
}

void drawIconInMiddleHalf (juce::Graphics& g, const juce::Image& icon, juce::Rectangle<float> bounds)
{
    g.setOpacity (iconOpacity);
    g.drawImage (icon, bounds.reduced (bounds.getWidth() / 4.0f, bounds.getHeight() / 4.0f),
                 juce::RectanglePlacement::stretchToFit);
    g.setOpacity (1.0f);
}
