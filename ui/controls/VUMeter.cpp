/*
 * Draws two columns of round segments, lighting each column up to its channel's peak level on a
 * -40..0 dB scale. layout derives every position from the component's height, so paint and
 * setLevels place segments identically. setLevels compares the lit counts before and after a
 * change and repaints only the band between them. It must do this before storing the new levels,
 * because the old counts come from the stored members.
 */
#include "ui/controls/VUMeter.h"

#include "ui/controls/Palette.h"

#include <cmath>

namespace
{
// The full height holds twelve segments, eleven gaps and half a segment of top padding.
constexpr float heightInSegments = 14.37f;
constexpr float gapShare = 0.17f;
constexpr float topPadShare = 0.5f;
constexpr float halfColumnGapShare = 0.175f;

constexpr float floorDb = -40.0f;
constexpr float levelOffset = 0.000001f;
// The top three segments fade toward white.
constexpr int firstWhiteningSegment = 9;
constexpr float whiteningDepth = 0.8f;
constexpr float unlitAlpha = 0.35f;
} // namespace

VUMeter::~VUMeter() = default;

VUMeter::Layout VUMeter::layout() const noexcept
{
    const auto width = (float) getWidth(), height = (float) getHeight();
    // s is one segment's diameter: a height of 287.4 gives s = 20 and a gap of 3.4.
    const float s = height / heightInSegments;
    const float gap = gapShare * s;
    const float columnHeight = (float) segmentCount * s + (float) (segmentCount - 1) * gap + topPadShare * s;
    // The columns sit either side of the centre, 0.35 s apart, and top centres the padded stack
    // vertically.
    return { width / 2.0f - s - halfColumnGapShare * s, width / 2.0f + halfColumnGapShare * s,
             (height - columnHeight) / 2.0f, topPadShare * s, s, gap };
}

juce::Rectangle<float> VUMeter::Layout::segment (float columnX, int index) const noexcept
{
    // Index 0 is the bottom segment, at y = top + pad + 11 * (size + gap); index 11 sits at top +
    // pad.
    return { columnX, top + pad + (float) (segmentCount - 1 - index) * (size + gap), size, size };
}

void VUMeter::paint (juce::Graphics& g)
{
    const auto l = layout();
    paintColumn (g, l.left, l.top, l.pad, l.size, l.gap, levelLeft);
    paintColumn (g, l.right, l.top, l.pad, l.size, l.gap, levelRight);
}

void VUMeter::setLevels (float left, float right)
{
    const auto l = layout();
    repaintSegments (l, l.left, litSegmentCount (levelLeft), litSegmentCount (left));
    repaintSegments (l, l.right, litSegmentCount (levelRight), litSegmentCount (right));
    levelLeft = left;
    levelRight = right;
}

void VUMeter::repaintSegments (const Layout& l, float columnX, int litBefore, int litAfter)
{
    if (litBefore == litAfter)
        return;
    // The band runs from the lower count's segment to the higher count's last one: going from 3
    // lit to 7 lit covers segments 3 to 6.
    const auto changed = l.segment (columnX, std::min (litBefore, litAfter))
                             .getUnion (l.segment (columnX, std::max (litBefore, litAfter) - 1));
    // Antialiased edges reach into the next pixel.
    repaint (changed.getSmallestIntegerContainer().expanded (1));
}

int VUMeter::litSegmentCount (float level)
{
    const float v = level + levelOffset;
    // Written as "v > 0" so NaN, like silence, takes the floor.
    const float db = v > 0.0f ? juce::jlimit (floorDb, 0.0f, 20.0f * std::log10 (v)) : floorDb;
    // Example: level 0.1 is about -20 dB, and (-20 + 40) / 40 * 12 gives 6 segments; levels at or
    // above 1.0 clamp to 0 dB and light all 12.
    return std::min (segmentCount, (int) ((db - floorDb) / -floorDb * (float) segmentCount));
}

juce::Colour VUMeter::segmentColour (int segment, bool lit)
{
    if (! lit)
        return accentDark.withAlpha (unlitAlpha);

    // The colour runs from accentDark at segment 0 to accentBright at segment 11, and segments 9,
    // 10 and 11 then mix toward white by about 0.27, 0.53 and 0.8.
    auto colour = accentDark.interpolatedWith (accentBright, (float) segment / (float) (segmentCount - 1));
    if (segment >= firstWhiteningSegment)
        colour = colour.interpolatedWith (juce::Colours::white,
                                          (float) (segment - firstWhiteningSegment + 1) / 3.0f * whiteningDepth);
    return colour;
}

void VUMeter::paintColumn (juce::Graphics& g, float x, float y, float pad, float size, float gap, float level)
{
    const int lit = litSegmentCount (level);
    // Only top, pad, size and gap matter to segment here, because the column's x is passed to it
    // directly.
    const Layout column { x, x, y, pad, size, gap };
    for (int i = 0; i < segmentCount; ++i)
    {
        g.setColour (segmentColour (i, i < lit));
        g.fillEllipse (column.segment (x, i));
    }
}
