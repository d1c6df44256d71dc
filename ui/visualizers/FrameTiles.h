#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// Drawing a window-sized animation frame at the cost of what a repaint needs of it. JUCE clips
// an image drawn whole through an edge table the size of the image, cut by every rectangle
// outside the clip: under the scattered small repaints of a refresh tick that costs more than
// the copy itself. Drawn tile by tile, only the tiles the clip reaches are copied, and tiles
// without paint are skipped; every pixel drawn is drawn exactly as a whole draw draws it.
class FrameTiles
{
public:
    // Each tile drawn costs an edge table cut by the clip, whatever it copies: at this side the
    // scattered repaints of a tick cost the fewest instructions, empty tiles skipped included.
    static constexpr int side = 128;

    // Knows nothing yet: every tile counts as holding paint.
    FrameTiles() = default;
    // Takes note of which tiles of a width x height picture of `source`, stretched nearest pixel
    // to nearest pixel, hold paint (every tile for a source without alpha).
    FrameTiles (const juce::Image& source, int width, int height);

    bool isScanned() const noexcept { return columns > 0; }

    // Draws `image` at the origin where the clip reaches, skipping the tiles `painted` knows
    // to be empty.
    static void draw (juce::Graphics& g, const juce::Image& image, const FrameTiles& painted);

    // The bounds of the pixels that differ between two images, a pixel more at either side at
    // most; the whole of `b` when their sizes or formats differ.
    static juce::Rectangle<int> changedBounds (const juce::Image& a, const juce::Image& b);

private:
    bool holdsPaint (int column, int row) const noexcept;

    int columns = 0;
    std::vector<bool> painted;
};
