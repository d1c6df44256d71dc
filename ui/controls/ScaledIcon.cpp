/*
 * Scales images down in halving steps, and caches one scaled copy per ScaledIcon that is rebuilt
 * whenever the icon or the requested size changes.
 */
#include "ui/controls/ScaledIcon.h"

#include <algorithm>

juce::Image downscaled (const juce::Image& image, int width, int height)
{
    width = std::max (1, width);
    height = std::max (1, height);
    auto out = image;
    // E.g. 256 x 256 to 20 x 20: halved to 128, 64 and 32, stopping because 32 is less than 40,
    // then rescaled once to 20.
    while (out.getWidth() >= 2 * width && out.getHeight() >= 2 * height)
        out = out.rescaled (out.getWidth() / 2, out.getHeight() / 2, juce::Graphics::highResamplingQuality);
    if (out.getWidth() != width || out.getHeight() != height)
        out = out.rescaled (width, height, juce::Graphics::highResamplingQuality);
    return out;
}

const juce::Image& ScaledIcon::at (const juce::Image& icon, int width, int height)
{
    // A null icon is cached as a null image too.
    if (icon != source || scaled.getWidth() != width || scaled.getHeight() != height)
    {
        source = icon;
        scaled = icon.isValid() ? downscaled (icon, width, height) : juce::Image();
    }
    return scaled;
}
