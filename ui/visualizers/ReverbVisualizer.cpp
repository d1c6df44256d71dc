#include "ui/visualizers/ReverbVisualizer.h"

#include "ui/controls/Palette.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float activeDepth = 0.01f;
constexpr float hiddenWeight = 0.001f;
constexpr float innerShare = 0.2f;
constexpr float sizeRangeAlpha = 0.25f;
constexpr float mixRangeAlpha = 0.15f;

float ringRadius (int j, float outer) noexcept
{
    return innerShare * outer + static_cast<float> (j) / (ReverbVisualizer::rings - 1) * (1.0f - innerShare) * outer;
}
} // namespace

ReverbVisualizer::ReverbVisualizer() : LfoPanel (ringPanelRules) {}

void ReverbVisualizer::setMix (float newMix) { storeClamped (mix, newMix, 0.0f, 1.0f); }

void ReverbVisualizer::setSize (float newSize) { storeClamped (size, newSize, 0.0f, 1.0f); }

void ReverbVisualizer::setAccentColour (int index, juce::Colour colour)
{
    store (accentColours[index == 0 ? 0 : 1], colour);
}

float ReverbVisualizer::outerRadius (float roomSize, float side) noexcept
{
    return 0.8f * side * (0.5f + 0.5f * roomSize);
}

float ReverbVisualizer::ringWeight (int j, float ringMix) noexcept
{
    return j == rings - 1 ? 1.0f : std::clamp (ringMix * (rings - 1) / static_cast<float> (j + 1), 0.0f, 1.0f);
}

void ReverbVisualizer::drawRangeSet (juce::Graphics& g, float radius, float ringMix, float alpha) const
{
    const auto centre = getLocalBounds().toFloat().getCentre();
    for (int j = 0; j < rings; ++j)
    {
        const float weight = ringWeight (j, ringMix);
        if (weight <= hiddenWeight)
            continue;
        g.setColour (accentMagenta.withAlpha (weight * alpha));
        outlineCircle (g, centre, ringRadius (j, radius), stroke (1.5f));
    }
}

void ReverbVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawGrid (g);
    const auto centre = getLocalBounds().toFloat().getCentre();
    const float side = static_cast<float> (std::min (getWidth(), getHeight()));
    const float radius = outerRadius (size, side);

    for (const bool faintPass : { true, false })
    {
        for (int j = 0; j < rings; ++j)
        {
            const float weight = ringWeight (j, mix);
            if (weight <= hiddenWeight)
                continue;
            const float depthShade = faintPass ? 0.2f + 0.5f * static_cast<float> (j) / (rings - 1) : 1.0f;
            g.setColour (accentColours[j % 2].withAlpha (depthShade * weight));
            outlineCircle (g, centre, ringRadius (j, radius), stroke (2.0f));
        }
    }

    const float core = 0.1f * radius + 0.15f * radius * mix;
    if (core > 0.0f)
    {
        g.setColour (accentColours[0].withAlpha (0.5f + 0.3f * mix));
        outlineCircle (g, centre, core, stroke (3.0f));
    }

    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, ringMarkers (markerColour));
    drawCaptionAndRate (g, true, 0.6f);

    if (lfoDepth > activeDepth && lfoMode != 3)
    {
        if (lfoMovesFirstTarget())
            for (const float edge : { size - lfoDepth / 2.0f, size + lfoDepth / 2.0f })
                drawRangeSet (g, outerRadius (std::clamp (edge, 0.0f, 1.0f), side), mix, sizeRangeAlpha);
        if (lfoMovesSecondTarget())
            for (const float edge : { mix - lfoDepth / 2.0f, mix + lfoDepth / 2.0f })
                drawRangeSet (g, radius, std::clamp (edge, 0.0f, 1.0f), mixRangeAlpha);
    }

    drawBorder (g);
    drawEditOverlays (g);
}
