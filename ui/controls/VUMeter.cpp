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

void VUMeter::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth(), height = (float) getHeight();
    const float s = height / heightInSegments;
    const float gap = gapShare * s;
    const float columnHeight = (float) segmentCount * s + (float) (segmentCount - 1) * gap + topPadShare * s;
    const float top = (height - columnHeight) / 2.0f;

    paintColumn (g, width / 2.0f - s - halfColumnGapShare * s, top, topPadShare * s, s, gap, levelLeft);
    paintColumn (g, width / 2.0f + halfColumnGapShare * s, top, topPadShare * s, s, gap, levelRight);
}

int VUMeter::litSegmentCount (float level)
{
    const float v = level + levelOffset;
    // Written as "v > 0" so NaN, like silence, takes the floor.
    const float db = v > 0.0f ? juce::jlimit (floorDb, 0.0f, 20.0f * std::log10 (v)) : floorDb;
    return std::min (segmentCount, (int) ((db - floorDb) / -floorDb * (float) segmentCount));
}

juce::Colour VUMeter::segmentColour (int segment, bool lit)
{
    if (! lit)
        return accentDark.withAlpha (unlitAlpha);

    auto colour = accentDark.interpolatedWith (accentBright, (float) segment / (float) (segmentCount - 1));
    if (segment >= firstWhiteningSegment)
        colour = colour.interpolatedWith (juce::Colours::white,
                                          (float) (segment - firstWhiteningSegment + 1) / 3.0f * whiteningDepth);
    return colour;
}

void VUMeter::paintColumn (juce::Graphics& g, float x, float y, float pad, float size, float gap, float level)
{
    const int lit = litSegmentCount (level);
    for (int i = 0; i < segmentCount; ++i)
    {
        const float top = y + pad + (float) (segmentCount - 1 - i) * (size + gap);
        g.setColour (segmentColour (i, i < lit));
        g.fillEllipse (x, top, size, size);
    }
}
