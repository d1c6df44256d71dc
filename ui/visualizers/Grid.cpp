#include "ui/visualizers/Grid.h"

#include <cmath>

void drawTenByTenGrid (juce::Graphics& g, float width, float height, juce::Colour colour)
{
    // Whole-pixel rectangles: the renderer fills them directly, where a line would be
    // stroked into an edge table first.
    constexpr int divisions = 10;
    const int w = static_cast<int> (std::ceil (width));
    const int h = static_cast<int> (std::ceil (height));
    g.setColour (colour);
    for (int i = 1; i < divisions; ++i)
    {
        g.fillRect (static_cast<int> (static_cast<float> (i) * width / divisions), 0, 1, h);
        g.fillRect (0, static_cast<int> (static_cast<float> (i) * height / divisions), w, 1);
    }
}
