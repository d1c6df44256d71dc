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
    static constexpr int side = 64;

    // Knows nothing yet: every tile counts as holding paint.
    FrameTiles() = default;
    // Takes note of which tiles of `image` hold paint (every tile of an image without alpha).
    explicit FrameTiles (const juce::Image& image);

    bool isScanned() const noexcept { return columns > 0; }

    // Draws `image` at the origin where the clip reaches, skipping the tiles `painted` knows
    // to be empty.
    static void draw (juce::Graphics& g, const juce::Image& image, const FrameTiles& painted);
    static void draw (juce::Graphics& g, const juce::Image& image);

    // The bounds of the pixels that differ between two images, a pixel more at either side at
    // most; the whole of `b` when their sizes or formats differ.
    static juce::Rectangle<int> changedBounds (const juce::Image& a, const juce::Image& b);

private:
    bool holdsPaint (int column, int row) const noexcept;

    int columns = 0;
    std::vector<bool> painted;
};
