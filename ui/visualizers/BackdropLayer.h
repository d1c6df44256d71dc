#pragma once

#include "ui/controls/ImageBlit.h"

#include <juce_graphics/juce_graphics.h>

// The still part of an opaque panel (its plate, grid and anything else that does not move),
// painted once into an opaque image and copied from then on; painted again only when its key,
// which names everything it depends on, or its size changes. An opaque image is copied, not
// blended, so a repaint of the panel costs a copy plus what moves.
class BackdropLayer
{
public:
    template <typename Paint>
    void draw (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& key, Paint&& paint)
    {
        if (area.isEmpty())
            return;
        if (key != cachedKey || area.getWidth() != image.getWidth() || area.getHeight() != image.getHeight())
        {
            image = juce::Image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
            juce::Graphics layer (image);
            layer.setOrigin (-area.getPosition());
            paint (layer);
            cachedKey = key;
        }
        blitImage (g, image, area.getX(), area.getY());
    }

private:
    juce::Image image;
    juce::String cachedKey;
};
