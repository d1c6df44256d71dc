#include "ui/controls/ImageTint.h"

juce::Image tintImage (const juce::Image& image, juce::Colour tint)
{
    auto tinted = image.createCopy();
    if (! tinted.isValid())
        return tinted;

    // One bitmap lock for the whole image: per-pixel Image::getPixelAt locks every call.
    juce::Image::BitmapData pixels (tinted, juce::Image::BitmapData::readWrite);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.setPixelColour (x, y, tint.withAlpha (pixels.getPixelColour (x, y).getAlpha()));

    return tinted;
}
