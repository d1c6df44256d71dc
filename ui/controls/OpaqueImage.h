#pragma once

#include <juce_graphics/juce_graphics.h>

// Draws an image without alpha at (x, y), exactly as Graphics::drawImageAt does. JUCE's
// software renderer copies such an image into the window's ARGB image pixel by pixel, through
// an edge table cut by every rectangle of the repaint region; where the target is that
// renderer with a plain translation, full opacity and a clip of rectangles, the rows are copied
// here instead, a few instructions a pixel. Anything else goes to drawImageAt.
void drawOpaqueImageAt (juce::Graphics& g, const juce::Image& image, int x, int y);
