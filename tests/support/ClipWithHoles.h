#pragma once

#include <juce_graphics/juce_graphics.h>

// A clip of three rectangles with a hole in the first: the shape of clip a window's partial
// repaint hands the direct drawing paths, which must draw only inside it.
inline void clipToRectanglesWithAHole (juce::Graphics& g)
{
    juce::RectangleList<int> region ({ 2, 1, 20, 9 });
    region.add ({ 5, 12, 7, 9 });
    region.add ({ 17, 14, 13, 6 });
    g.reduceClipRegion (region);
    g.excludeClipRegion ({ 8, 3, 4, 4 });
}
