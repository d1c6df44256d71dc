#include "ui/controls/ImageTint.h"

#include <map>
#include <utility>

namespace
{
// By the image's pixels and the tint's ARGB value; the image is held with its copy so that
// its pixels' address names nothing else while it is filed.
using TintKey = std::pair<const juce::ImagePixelData*, juce::uint32>;
struct FiledCopy
{
    juce::Image image, tinted;
};

std::map<TintKey, FiledCopy>& filedCopies()
{
    static std::map<TintKey, FiledCopy> copies;
    return copies;
}

TintKey keyOf (const juce::Image& image, juce::Colour tint) { return { image.getPixelData(), tint.getARGB() }; }
} // namespace

juce::Image makeTintedCopy (const juce::Image& image, juce::Colour tint)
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

juce::Image tintImage (const juce::Image& image, juce::Colour tint)
{
    if (image.isValid())
        if (const auto filed = filedCopies().find (keyOf (image, tint)); filed != filedCopies().end())
            return filed->second.tinted;
    return makeTintedCopy (image, tint);
}

void fileTintedCopy (const juce::Image& image, juce::Colour tint, const juce::Image& tinted)
{
    if (image.isValid() && tinted.isValid())
        filedCopies()[keyOf (image, tint)] = { image, tinted };
}

void forgetTintedCopies() { filedCopies().clear(); }
