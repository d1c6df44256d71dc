#pragma once

#include <juce_graphics/juce_graphics.h>

// A path through n points, pointAt (i) giving point i.
template <typename PointAt>
juce::Path polyline (int n, PointAt&& pointAt)
{
    juce::Path path;
    if (n <= 0)
        return path;
    path.preallocateSpace (3 * n);
    path.startNewSubPath (pointAt (0));
    for (int i = 1; i < n; ++i)
        path.lineTo (pointAt (i));
    return path;
}
