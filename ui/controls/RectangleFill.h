#pragma once

#include <juce_graphics/juce_graphics.h>

// Rectangles filled in the current colour, each exactly as one Graphics::fillRect of it
// fills it (not as fillRectList, which makes one edge table of them all). JUCE goes through
// its whole drawing chain for every rectangle; a trace of a thousand one-pixel rows costs more
// in that than in its pixels. Where the target is JUCE's software renderer with a plain
// translation and a clip of rectangles, the rectangles are rasterised here instead, with the
// renderer's own fill of a colour.

// False, with nothing drawn, when the target or the fill is not one this can draw itself.
bool tryFillRectangles (juce::Graphics& g, const juce::RectangleList<float>& rectangles);

// Draws directly where it can, one fillRect per rectangle elsewhere.
void fillRectangles (juce::Graphics& g, const juce::RectangleList<float>& rectangles);
