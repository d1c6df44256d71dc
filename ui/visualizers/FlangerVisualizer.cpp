/*
 * Animates the flanger panel. advance moves two phases kept in [0, 1): travel by travelPerSecond,
 * and sweep by a quarter of the rate. paint draws five sine traces from them, offset in phase by a
 * spread that follows a cosine of the sweep phase scaled by depth, so the traces fan apart and
 * rejoin.
 */
#include "ui/visualizers/FlangerVisualizer.h"

#include "ui/visualizers/Polyline.h"

#include <cmath>

namespace
{
constexpr int traces = 5;
constexpr int tracePoints = 256;
constexpr float minWaves = 0.5f;
constexpr float extraWaves = 7.5f;
constexpr float sweepShare = 0.25f;
constexpr float amplitudeShare = 0.45f;
} // namespace

bool FlangerVisualizer::advance (double seconds)
{
    const auto t = static_cast<float> (seconds);
    travelPhase = wrap (travelPhase + travelPerSecond() * t);
    // At a rate of 2 Hz the sweep phase turns once every 2 s.
    sweepPhase = wrap (sweepPhase + t * rateHz * sweepShare);
    // At no depth the traces lie flat, wherever they have travelled.
    return depth > 0.0f;
}

void FlangerVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawBackdrop (g);
    const auto area = plot();
    const float midY = area.top + area.height / 2.0f;
    // The number of waves across the plot runs from 0.5 at the slowest rate to 8 at the fastest.
    const float cycles = minWaves + extraWaves * rateFraction();
    const float spread = depth * (0.5f + 0.5f * std::cos (juce::MathConstants<float>::twoPi * sweepPhase));

    // Drawn back to front so that the brightest, thickest trace (k = 0) ends up on top.
    for (int k = traces - 1; k >= 0; --k)
    {
        const float t = static_cast<float> (k) / traces;
        // Amplitude falls from depth * 0.45 of the plot height at k = 0 to 0.4 of that at k = 4.
        const float amplitude = (1.0f - 0.75f * t) * depth * area.height * amplitudeShare;
        const auto trace = polyline (tracePoints, [&] (int i) {
            const float f = static_cast<float> (i) / (tracePoints - 1);
            return juce::Point<float> (area.xAt (f), midY + amplitude * std::sin (juce::MathConstants<float>::twoPi * (f * cycles + travelPhase - t * spread)));
        });
        // The front trace gets alpha 0.8 and width 4; the back one (t = 0.8) gets alpha 0.32 and
        // width 2.
        strokeCurve (g, trace, traceColour.withMultipliedAlpha (0.2f + 0.6f * (1.0f - t)), 1.5f + 2.5f * (1.0f - t));
    }

    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, edgeMarkers());
    drawBorder (g);
    drawEditOverlays (g);
    drawCaptionAndRate (g, true, rateTextAlpha);
}
