#include "ui/controls/ImageTint.h"

juce::Image tintImage (const juce::Image& image, juce::Colour tint)
{
    if (! image.isValid())
        return {};
    // A copy of its own in every case: converting an image already in the format shares it.
    auto copy = image.getFormat() == juce::Image::ARGB ? image.createCopy() : image.convertedToFormat (juce::Image::ARGB);

    // Straight on the premultiplied pixels, row by row: going through Colour for every
    // pixel costs tens of milliseconds for one large icon.
    const juce::Image::BitmapData pixels (copy, juce::Image::BitmapData::readWrite);
    for (int y = 0; y < pixels.height; ++y)
    {
        auto* pixel = pixels.getLinePointer (y);
        for (int x = 0; x < pixels.width; ++x, pixel += pixels.pixelStride)
        {
            auto& argb = *reinterpret_cast<juce::PixelARGB*> (pixel);
            juce::PixelARGB tinted (argb.getAlpha(), tint.getRed(), tint.getGreen(), tint.getBlue());
            tinted.premultiply();
            argb.set (tinted);
        }
    }
    return copy;
}
