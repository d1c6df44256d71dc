#include "ui/controls/RingPath.h"

#include <algorithm>
#include <cmath>

void addRing (juce::Path& path, juce::Point<float> centre, float radius, float thickness)
{
    const float outer = radius + thickness / 2.0f;
    const float inner = radius - thickness / 2.0f;
    // A polygon of n sides strays r (1 - cos (pi / n)), about pi^2 r / (2 n^2), from the circle.
    constexpr float tolerance = 0.1f;
    const int sides = std::clamp (static_cast<int> (std::ceil (juce::MathConstants<float>::pi * std::sqrt (outer / (2.0f * tolerance)))), 12, 128);
    // The vertices by rotation, one complex multiply each, instead of a sine and cosine.
    const float step = juce::MathConstants<float>::twoPi / static_cast<float> (sides);
    const float c = std::cos (step), s = std::sin (step);
    path.preallocateSpace (6 * (sides + 2));
    const auto polygon = [&] (float r, bool backwards)
    {
        float dx = r, dy = 0.0f;
        const float turn = backwards ? -s : s;
        path.startNewSubPath (centre.x + dx, centre.y);
        for (int i = 1; i < sides; ++i)
        {
            const float nx = dx * c - dy * turn;
            dy = dx * turn + dy * c;
            dx = nx;
            path.lineTo (centre.x + dx, centre.y + dy);
        }
        path.closeSubPath();
    };
    polygon (outer, false);
    if (inner > 0.0f)
        polygon (inner, true);
}
