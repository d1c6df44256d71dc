#pragma once

#include <juce_graphics/juce_graphics.h>

// A path through points given in order, leaving out every point that lies so close to the
// straight line between the points kept around it that a stroke would not show it: a stroke
// costs by its points, and the flat and straight stretches of a sampled curve need none.
class PolylineBuilder
{
public:
    // How far, in pixels up or down, a left-out point may lie from the line drawn instead.
    static constexpr float tolerance = 1.0f / 32.0f;

    explicit PolylineBuilder (int expectedPoints) { path.preallocateSpace (3 * expectedPoints); }

    void add (juce::Point<float> p);
    // The next point starts a new line.
    void breakLine();
    juce::Path finish();

private:
    // Starts the slopes a line from `anchor` may take to pass within the tolerance of p.
    void startSlopes (juce::Point<float> p);

    juce::Path path;
    juce::Point<float> anchor, pending;
    bool open = false, hasPending = false, slopesValid = false;
    float lowestSlope = 0.0f, highestSlope = 0.0f;
};

inline void PolylineBuilder::startSlopes (juce::Point<float> p)
{
    const float dx = p.x - anchor.x;
    slopesValid = dx > 0.0f;
    if (slopesValid)
    {
        lowestSlope = (p.y - tolerance - anchor.y) / dx;
        highestSlope = (p.y + tolerance - anchor.y) / dx;
    }
}

inline void PolylineBuilder::add (juce::Point<float> p)
{
    if (! open)
    {
        path.startNewSubPath (p);
        anchor = p;
        open = true;
        hasPending = false;
        return;
    }
    if (hasPending && slopesValid)
    {
        const float dx = p.x - anchor.x;
        if (dx > 0.0f)
        {
            // The line from the anchor to p passes every point since the anchor closely enough.
            const float slope = (p.y - anchor.y) / dx;
            if (slope >= lowestSlope && slope <= highestSlope)
            {
                pending = p;
                lowestSlope = std::max (lowestSlope, (p.y - tolerance - anchor.y) / dx);
                highestSlope = std::min (highestSlope, (p.y + tolerance - anchor.y) / dx);
                return;
            }
        }
    }
    if (hasPending)
    {
        path.lineTo (pending);
        anchor = pending;
    }
    pending = p;
    hasPending = true;
    startSlopes (p);
}

inline void PolylineBuilder::breakLine()
{
    if (hasPending)
        path.lineTo (pending);
    open = false;
    hasPending = false;
}

inline juce::Path PolylineBuilder::finish()
{
    breakLine();
    return std::move (path);
}

// A path through n points, pointAt (i) giving point i.
template <typename PointAt>
juce::Path polyline (int n, PointAt&& pointAt)
{
    PolylineBuilder line (n);
    for (int i = 0; i < n; ++i)
        line.add (pointAt (i));
    return line.finish();
}
