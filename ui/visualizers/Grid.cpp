#include "ui/visualizers/Grid.h"

void drawTenByTenGrid (juce::Graphics& g, float width, float height, juce::Colour colour)
{
    constexpr int divisions = 10;
    g.setColour (colour);
    for (int i = 1; i < divisions; ++i)
    {
        const float x = static_cast<float> (i) * width / divisions;
        const float y = static_cast<float> (i) * height / divisions;
        g.drawLine (x, 0.0f, x, height, 1.0f);
        g.drawLine (0.0f, y, width, y, 1.0f);
    }
}
