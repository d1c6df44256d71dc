#pragma once

#include <juce_graphics/juce_graphics.h>

// Drawing an image at (x, y) exactly as Graphics::drawImageAt does, at the cost of its pixels.
// JUCE's software renderer goes pixel by pixel through an edge table cut by every rectangle of
// the repaint region, a dozen instructions a pixel plus the table: where the target is that
// renderer with a plain translation and a clip of rectangles, the rows are copied or blended
// here instead, with the renderer's own pixel arithmetic, fully transparent pixels skipped and
// opaque ones copied.

// False, with nothing drawn, when the target is not one this can draw into directly. An ARGB
// image the caller knows to be opaque in every pixel is copied row by row as a whole.
bool tryBlitImage (juce::Graphics& g, const juce::Image& image, int x, int y, bool everyPixelOpaque = false);

// An image without alpha stretched over `placement`, nearest pixel to nearest pixel, straight
// into the target within the clip, where tryBlitImage could draw directly; false otherwise.
bool tryBlitStretched (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> placement);

// Draws directly where it can, through drawImageAt elsewhere.
void blitImage (juce::Graphics& g, const juce::Image& image, int x, int y, bool everyPixelOpaque = false);
