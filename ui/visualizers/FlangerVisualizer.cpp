#include "ui/visualizers/FlangerVisualizer.h"

#include "ui/visualizers/SweepAnimation.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int animationHz = 40;
constexpr int traces = 5;
constexpr int tracePoints = 256;
constexpr float minWaves = 0.5f;
constexpr float extraWaves = 7.5f;
constexpr float sweepShare = 0.25f;
constexpr float amplitudeShare = 0.45f;
constexpr float minRateHz = 0.01f;
constexpr float maxRateHz = 20.0f;
} // namespace

FlangerVisualizer::FlangerVisualizer() : LfoPanel (plotPanelRules)
{
    startTimerHz (animationHz);
}

FlangerVisualizer::~FlangerVisualizer()
{
    stopTimer();
}

void FlangerVisualizer::setDepth (float newDepth)
{
    if (! std::isfinite (newDepth))
        return;
    depth = std::clamp (newDepth, 0.0f, 1.0f);
    repaint();
}

void FlangerVisualizer::setRate (float hz)
{
    if (std::isfinite (hz))
        rateHz = std::clamp (hz, minRateHz, maxRateHz);
}

void FlangerVisualizer::setTraceColour (juce::Colour colour)
{
    traceColour = colour;
    repaint();
}

void FlangerVisualizer::advance (double seconds)
{
    const auto t = static_cast<float> (seconds);
    travelPhase = wrapPhase (travelPhase + travelPerSecond (rateHz) * t);
    sweepPhase = wrapPhase (sweepPhase + t * rateHz * sweepShare);
}

void FlangerVisualizer::timerCallback()
{
    advance (getTimerInterval() / 1000.0);
    repaint();
}

void FlangerVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawGrid (g);
    const auto area = plot();
    const float midY = area.top + area.height / 2.0f;
    const float cycles = minWaves + extraWaves * sweepRateFraction (rateHz);
    const float spread = depth * (0.5f + 0.5f * std::cos (juce::MathConstants<float>::twoPi * sweepPhase));

    for (int k = traces - 1; k >= 0; --k)
    {
        const float t = static_cast<float> (k) / traces;
        const float amplitude = (1.0f - 0.75f * t) * depth * area.height * amplitudeShare;
        juce::Path trace;
        for (int i = 0; i < tracePoints; ++i)
        {
            const float f = static_cast<float> (i) / (tracePoints - 1);
            const float y = midY + amplitude * std::sin (juce::MathConstants<float>::twoPi * (f * cycles + travelPhase - t * spread));
            if (i == 0)
                trace.startNewSubPath (area.xAt (f), y);
            else
                trace.lineTo (area.xAt (f), y);
        }
        strokeCurve (g, trace, traceColour.withMultipliedAlpha (0.2f + 0.6f * (1.0f - t)), 1.5f + 2.5f * (1.0f - t));
    }

    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, edgeMarkers());
    drawBorder (g);
    drawEditOverlays (g);
    drawCaptionAndRate (g, true, 0.6f);
}
