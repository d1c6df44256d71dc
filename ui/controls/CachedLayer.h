#pragma once

#include "ui/controls/ImageBlit.h"

#include <juce_graphics/juce_graphics.h>

// A part of a picture that rarely changes (a ring of dots, a caption, a static curve),
// painted once into an image and blitted from then on. It is painted again only when its
// key, which names everything it depends on, or its area changes. Only the part that holds
// paint is kept, so a blit costs the pixels drawn, not the whole area.
class CachedLayer
{
public:
    template <typename Paint>
    void draw (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& key, Paint&& paint)
    {
        if (area.isEmpty())
            return;
        if (key != cachedKey || area != cachedArea)
        {
            juce::Image full (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
            {
                juce::Graphics layer (full);
                layer.setOrigin (-area.getPosition());
                paint (layer);
            }
            const auto used = paintedBounds (full);
            image = used.isEmpty() ? juce::Image() : full.getClippedImage (used).createCopy();
            origin = area.getPosition() + used.getPosition();
            cachedKey = key;
            cachedArea = area;
        }
        if (image.isValid())
            blitImage (g, image, origin.x, origin.y);
    }

private:
    static juce::Rectangle<int> paintedBounds (const juce::Image& image)
    {
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (pixels.getPixelColour (x, y).getAlpha() != 0)
                {
                    left = std::min (left, x);
                    right = std::max (right, x);
                    top = std::min (top, y);
                    bottom = std::max (bottom, y);
                }
        return right < 0 ? juce::Rectangle<int>() : juce::Rectangle<int>::leftTopRightBottom (left, top, right + 1, bottom + 1);
    }

    juce::Image image;
    juce::Point<int> origin;
    juce::String cachedKey;
    juce::Rectangle<int> cachedArea;
};
