/*
 * Summarises a stroked path strip by strip. The constructor walks the path's elements and feeds
 * each straight leg to addSegment, with curves passed as the legs of their control polygon.
 * addSegment widens each touched strip's rows by the reach and folds the leg's ends, clipped to
 * that strip, into the strip's hash. addChanges compares two summaries strip by strip and emits a
 * rectangle for each strip that differs. A strip counts as changed only when its rows or its hash
 * differ.
 */
#include "ui/visualizers/TraceFootprint.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
constexpr std::uint64_t hashPrime = 0x100000001b3ull;

std::uint64_t mix (std::uint64_t hash, float value) noexcept
{
    // Mixes the float by its bit pattern, so even the smallest move of a coordinate changes the
    // hash.
    return (hash ^ std::bit_cast<std::uint32_t> (value)) * hashPrime;
}
} // namespace

TraceFootprint::TraceFootprint (const juce::Path& line, float reach, juce::Colour colour, int width)
{
    // A zero width or a transparent colour leaves no strips, which compares the same as the
    // default footprint, with nothing drawn.
    if (width <= 0 || colour.isTransparent())
        return;
    // Rounds up: a width of 40 needs 3 strips of 16.
    strips.resize (static_cast<size_t> ((width + stripWidth - 1) / stripWidth));
    // The colour and reach seed every strip's hash, so recolouring or thickening a line that has
    // not moved still marks its strips as changed.
    const std::uint64_t colourBits = (static_cast<std::uint64_t> (colour.getARGB()) << 32) ^ std::bit_cast<std::uint32_t> (reach);

    juce::Point<float> last;
    for (juce::Path::Iterator it (line); it.next();)
    {
        using E = juce::Path::Iterator::PathElementType;
        switch (it.elementType)
        {
            case E::startNewSubPath:
                last = { it.x1, it.y1 };
                // The start of each subpath is recorded as a point, so a subpath without lines
                // still marks its strip.
                addSegment (last, last, reach, colourBits);
                break;
            case E::lineTo:
                addSegment (last, { it.x1, it.y1 }, reach, colourBits);
                last = { it.x1, it.y1 };
                break;
            case E::quadraticTo:
                addSegment (last, { it.x1, it.y1 }, reach, colourBits);
                addSegment ({ it.x1, it.y1 }, { it.x2, it.y2 }, reach, colourBits);
                last = { it.x2, it.y2 };
                break;
            case E::cubicTo:
                addSegment (last, { it.x1, it.y1 }, reach, colourBits);
                addSegment ({ it.x1, it.y1 }, { it.x2, it.y2 }, reach, colourBits);
                addSegment ({ it.x2, it.y2 }, { it.x3, it.y3 }, reach, colourBits);
                last = { it.x3, it.y3 };
                break;
            case E::closePath:
                break;
        }
    }
}

void TraceFootprint::addSegment (juce::Point<float> from, juce::Point<float> to, float reach, std::uint64_t colourBits)
{
    // A leg with a non-finite end is ignored, because its coordinates cannot be turned into strip
    // indices.
    if (! (std::isfinite (from.x) && std::isfinite (from.y) && std::isfinite (to.x) && std::isfinite (to.y)))
        return;
    // Ordered left to right, so the strip range and the clipping below can assume from.x ≤ to.x.
    if (to.x < from.x)
        std::swap (from, to);
    const int last = static_cast<int> (strips.size()) - 1;
    // For example, from.x 20, to.x 50 and reach 3 give floor(17)/16 = 1 through floor(53)/16 = 3,
    // so strips 1..3. Indices past either edge are clamped into the strip range.
    const int first = std::clamp (static_cast<int> (std::floor (from.x - reach)) / stripWidth, 0, last);
    const int end = std::clamp (static_cast<int> (std::floor (to.x + reach)) / stripWidth, 0, last);
    for (int i = first; i <= end; ++i)
    {
        // Only the part of the segment near the strip's columns reaches their pixels: a long
        // straight stretch is the same there wherever it ends.
        auto a = from, b = to;
        // A vertical leg is left whole, which also avoids dividing by a zero width.
        if (to.x > from.x)
        {
            // The strip's columns widened by the reach: with reach 3, strip 1 covers x 13..35.
            const float lo = static_cast<float> (i * stripWidth) - reach;
            const float hi = static_cast<float> ((i + 1) * stripWidth) + reach;
            const auto at = [&] (float x) { return juce::Point<float> (x, from.y + (to.y - from.y) * ((x - from.x) / (to.x - from.x))); };
            if (a.x < lo)
                a = at (lo);
            if (b.x > hi)
                b = at (hi);
        }
        const float top = std::min (a.y, b.y) - reach;
        const float bottom = std::max (a.y, b.y) + reach;
        auto& s = strips[static_cast<size_t> (i)];
        if (s.isEmpty())
            s = { top, bottom, colourBits * hashPrime };
        else
            s = { std::min (s.top, top), std::max (s.bottom, bottom), s.hash };
        // The hash takes the clipped ends in order, so the same legs added in another order give
        // another hash.
        s.hash = mix (mix (mix (mix (s.hash, a.x), a.y), b.x), b.y);
    }
}

void TraceFootprint::addChanges (const TraceFootprint& before, const TraceFootprint& after,
                                 std::vector<juce::Rectangle<int>>& changes)
{
    // Strips missing from the shorter footprint compare as empty.
    const Strip none;
    const size_t count = std::max (before.strips.size(), after.strips.size());
    for (size_t i = 0; i < count; ++i)
    {
        const auto& a = i < before.strips.size() ? before.strips[i] : none;
        const auto& b = i < after.strips.size() ? after.strips[i] : none;
        if (a == b)
            continue;
        // The rows cover both versions. An empty side contributes nothing, since its default
        // bounds are not real rows.
        const float top = a.isEmpty() ? b.top : b.isEmpty() ? a.top : std::min (a.top, b.top);
        const float bottom = a.isEmpty() ? b.bottom : b.isEmpty() ? a.bottom : std::max (a.bottom, b.bottom);
        const int y = static_cast<int> (std::floor (top));
        // The rectangle spans the whole strip and the rows floor(top)..ceil(bottom) inclusive. For
        // example, top 10.4 and bottom 20.2 give y 10 and height 21 − 10 + 1 = 12.
        changes.push_back ({ static_cast<int> (i) * stripWidth, y, stripWidth, static_cast<int> (std::ceil (bottom)) - y + 1 });
    }
}
