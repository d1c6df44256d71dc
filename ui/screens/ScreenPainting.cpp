/*
 * Painting helpers for the screens: a backdrop that is pulled from a BackdropSource when the
 * screen paints, or the flat veil when the source is empty or gives no image, and an image scaled
 * to a height and centred horizontally.
 */
#include "ui/screens/ScreenPainting.h"

namespace
{
constexpr float backdropVeilAlpha = 0.35f;
}

void paintScreenBackdrop (juce::Graphics& g, juce::Rectangle<float> area, const BackdropSource& source, juce::Colour flatVeil)
{
    // With no source set, the result is an invalid image, so the flat veil is used.
    const auto backdrop = source != nullptr ? source() : juce::Image();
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

void drawCentredImage (juce::Graphics& g, const juce::Image& image, float centreX, float top, float height, float opacity)
{
    if (! image.isValid())
        return;
    // The width follows the aspect ratio. A 400x200 image drawn 50 high is 100 wide, so its left
    // edge is centreX - 50.
    const float width = height * (float) image.getWidth() / (float) image.getHeight();
    g.setOpacity (opacity);
    g.drawImageWithin (image, (int) (centreX - width / 2.0f), (int) top, (int) width, (int) height, juce::RectanglePlacement::centred);
    // The opacity is put back so drawing that follows on the same Graphics is not faded.
    g.setOpacity (1.0f);
}
