/*
 * Shared painting for the bordered controls: a framed rectangle, a framed pill, and an icon scaled
 * through a ScaledIcon cache and blitted at reduced opacity. The frame is a fixed 3 px, whatever
 * the control's size.
 */
#include "ui/controls/ButtonPainting.h"

#include "ui/controls/ImageBlit.h"
#include "ui/controls/Palette.h"

namespace
{
constexpr float frameThickness = 3.0f;
constexpr float iconOpacity = 0.7f;
constexpr float middleHalf = 0.5f;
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

void drawIconInMiddle (juce::Graphics& g, const juce::Image& icon, juce::Rectangle<float> bounds, float share, ScaledIcon& cache)
{
    // A share of 0.5 gives an inset of 0.25 per side, so a 40 by 20 bound yields a 20 by 10 area
    // at its middle.
    const float inset = (1.0f - share) / 2.0f;
    const auto area = bounds.reduced (bounds.getWidth() * inset, bounds.getHeight() * inset).toNearestInt();
    // An area that rounds to nothing skips both the scaling and the blit.
    if (area.isEmpty())
        return;
    g.setOpacity (iconOpacity);
    blitImage (g, cache.at (icon, area.getWidth(), area.getHeight()), area.getX(), area.getY());
    // The opacity is reset so that the caller's later drawing is not dimmed.
    g.setOpacity (1.0f);
}

void drawIconInMiddleHalf (juce::Graphics& g, const juce::Image& icon, juce::Rectangle<float> bounds, ScaledIcon& cache)
{
    drawIconInMiddle (g, icon, bounds, middleHalf, cache);
}
