#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <vector>

// Where the pixels of a stroked line lie, strip by strip across a panel: for each strip of
// columns, the rows its segments there can touch and a hash of those segments and the
// line's colour. The footprints of a line before and after a change give the strips where
// it moved, so that a line moving over a still picture repaints only there.
class TraceFootprint
{
public:
    static constexpr int stripWidth = 16;

    // Nothing drawn.
    TraceFootprint() = default;
    // `reach`: how far the stroke's pixels can lie from the line (its thickness, square ends and
    // antialiasing included); `width`: the panel's width. Curved path elements count by their
    // control points, which bound them.
    TraceFootprint (const juce::Path& line, float reach, juce::Colour colour, int width);

    // Adds, for every strip where `before` and `after` differ, its columns over the rows either touches.
    static void addChanges (const TraceFootprint& before, const TraceFootprint& after,
                            std::vector<juce::Rectangle<int>>& changes);

private:
    struct Strip
    {
        float top = 0.0f, bottom = -1.0f;
        std::uint64_t hash = 0;

        bool isEmpty() const noexcept { return top > bottom; }
        bool operator== (const Strip&) const = default;
    };

    void addSegment (juce::Point<float> from, juce::Point<float> to, float reach, std::uint64_t colourBits);

    std::vector<Strip> strips;
};
