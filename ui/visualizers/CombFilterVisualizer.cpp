#include "ui/visualizers/CombFilterVisualizer.h"

#include "engine/LfoWaveform.h"
#include "ui/controls/Palette.h"
#include "ui/visualizers/CombResponse.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int animationHz = 40;
constexpr float activeDepth = 0.01f;
constexpr float waveEdge = 0.05f;

bool movesPosition (int mode) noexcept { return mode == 0 || mode == 2; }
bool movesFeedback (int mode) noexcept { return mode == 1 || mode == 2; }
} // namespace

CombFilterVisualizer::CombFilterVisualizer() : LfoPanel (plotPanelRules)
{
    startTimerHz (animationHz);
}

CombFilterVisualizer::~CombFilterVisualizer()
{
    stopTimer();
}

void CombFilterVisualizer::setFeedback (float newFeedback)
{
    if (! std::isfinite (newFeedback))
        return;
    feedback = std::clamp (newFeedback, 0.0f, 1.0f);
    repaint();
}

void CombFilterVisualizer::setFrequency (float position)
{
    if (! std::isfinite (position))
        return;
    frequencyPosition = std::clamp (position, 0.0f, 1.0f);
    repaint();
}

void CombFilterVisualizer::setCurveColour (juce::Colour colour)
{
    curveColour = colour;
    repaint();
}

CombFilterVisualizer::Settings CombFilterVisualizer::modulatedSettings() const noexcept
{
    Settings s { feedback, frequencyPosition };
    if (lfoDepth > activeDepth && lfoMode != 3)
    {
        const float mod = (lfoWaveform (lfoPhase, lfoShape, lfoPhaseOffset, waveEdge) - 0.5f) * lfoDepth;
        if (movesPosition (lfoMode))
            s.position = std::clamp (s.position + mod, 0.0f, 1.0f);
        if (movesFeedback (lfoMode))
            s.feedback = std::clamp (s.feedback + mod, 0.0f, 1.0f);
    }
    return s;
}

void CombFilterVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawGrid (g);
    const auto area = plot();
    const bool lfoActive = lfoDepth > activeDepth;

    CombCurve curve;
    if (lfoActive && movesFeedback (lfoMode))
    {
        for (const float edge : { feedback - lfoDepth / 2.0f, feedback + lfoDepth / 2.0f })
        {
            combResponseCurve (std::clamp (edge, 0.0f, 1.0f), frequencyPosition, curve);
            strokeCurve (g, plotPath (curve.data(), combResponsePoints), accentMagenta.withAlpha (0.4f), 4.0f);
        }
    }

    combResponseCurve (feedback, frequencyPosition, curve);
    strokeCurve (g, plotPath (curve.data(), combResponsePoints), curveColour.withAlpha (0.2f), 4.0f);
    const auto moved = modulatedSettings();
    combResponseCurve (moved.feedback, moved.position, curve);
    strokeCurve (g, plotPath (curve.data(), combResponsePoints), curveColour, 6.0f);

    if (lfoActive && movesPosition (lfoMode))
    {
        g.setColour (accentMagenta.withAlpha (0.75f));
        for (const float edge : { frequencyPosition - lfoDepth / 2.0f, frequencyPosition + lfoDepth / 2.0f })
        {
            const float x = area.xAt (std::clamp (edge, 0.0f, 1.0f));
            g.drawLine (x, 0.0f, x, static_cast<float> (getHeight()), stroke (2.0f));
        }
    }

    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, insetMarkers());
    drawEditOverlays (g);
    drawBorder (g);
    drawCaptionAndRate (g, true, 0.6f);
}

void CombFilterVisualizer::timerCallback()
{
    repaint();
}
