/*
 * Paints a screen's background: a valid backdrop image is stretched over the area and darkened by
 * a 35% black fill; without one, the flat veil colour alone fills the area.
 */
#include "ui/screens/ScreenBackdrop.h"

namespace
{
constexpr float backdropVeilAlpha = 0.35f;
}

void paintScreenBackdrop (juce::Graphics& g, juce::Rectangle<float> area, const juce::Image& backdrop, juce::Colour flatVeil)
{
    if (backdrop.isValid())
    {
        g.drawImage (backdrop, area, juce::RectanglePlacement::stretchToFit);
        g.setColour (juce::Colours::black.withAlpha (backdropVeilAlpha));
    }
    else
    {
        g.setColour (flatVeil);
    }
    g.fillRect (area);
}
