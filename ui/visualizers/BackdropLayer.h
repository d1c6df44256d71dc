#pragma once

#include "ui/controls/ImageBlit.h"

#include <juce_graphics/juce_graphics.h>

// The still part of an opaque panel (its plate, grid and anything else that does not move),
// painted once into an opaque image and copied from then on; painted again only when its key,
// which names everything it depends on, or its size changes. It is kept as ARGB with every
// pixel opaque, which the window's ARGB image takes row by row as it is: a repaint of the
// panel costs a copy plus what moves.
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
            // Painted without alpha, so that its edges blend over the plate as before.
            juce::Image plate (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
            {
                juce::Graphics layer (plate);
                layer.setOrigin (-area.getPosition());
                paint (layer);
            }
            image = plate.convertedToFormat (juce::Image::ARGB);
            cachedKey = key;
        }
        blitImage (g, image, area.getX(), area.getY(), true);
    }

private:
    juce::Image image;
    juce::String cachedKey;
};
