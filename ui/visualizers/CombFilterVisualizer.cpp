/*
 * Draws the comb filter's response: a cached backdrop of still curves and, each frame, the curve
 * the LFO currently produces. modulatedSettings shifts the waveform to centre it on zero, scales
 * it by depth and adds it to the targets the LFO moves. movedCurve turns those settings into a
 * plotted path, which paint strokes and movingLine reports as the panel's single moving line. The
 * feedback range and the unmodulated curve live in the backdrop, while the position range lines,
 * markers and overlays are drawn on top each time.
 */
#include "ui/visualizers/CombFilterVisualizer.h"

#include "engine/lfo/LfoWaveform.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/CombResponse.h"

#include <algorithm>
#include <cmath>

namespace
{
// Below this LFO depth the panel treats the LFO as off.
constexpr float activeDepth = 0.01f;
constexpr float waveEdge = 0.05f;
constexpr float movedCurveWeight = 6.0f;
} // namespace

CombFilterVisualizer::CombFilterVisualizer() : AnimatedLfoPanel (plotPanelRules) {}

void CombFilterVisualizer::setFeedback (float newFeedback) { storeClamped (feedback, newFeedback, 0.0f, 1.0f); }
void CombFilterVisualizer::setFrequency (float position) { storeClamped (frequencyPosition, position, 0.0f, 1.0f); }
void CombFilterVisualizer::setCurveColour (juce::Colour colour) { store (curveColour, colour); }

// The phase is pictured only with real depth and when lfoMode is not 3.
bool CombFilterVisualizer::picturesLfoPhase() const noexcept { return lfoDepth > activeDepth && lfoMode != 3; }

CombFilterVisualizer::Settings CombFilterVisualizer::modulatedSettings() const noexcept
{
    Settings s { feedback, frequencyPosition };
    if (picturesLfoPhase())
    {
        // A waveform reading of 1 at depth 0.4 adds 0.2, and a reading of 0.5 adds nothing.
        const float mod = (lfoWaveform (lfoPhase, lfoShape, lfoPhaseOffset, waveEdge) - 0.5f) * lfoDepth;
        if (lfoMovesFirstTarget())
            s.position = std::clamp (s.position + mod, 0.0f, 1.0f);
        if (lfoMovesSecondTarget())
            s.feedback = std::clamp (s.feedback + mod, 0.0f, 1.0f);
    }
    return s;
}

// Slot 0 is the only moving line, so a phase change reports just that one.
void CombFilterVisualizer::lfoPhaseMoved() { linesMoved ({ 0 }); }

juce::Path CombFilterVisualizer::movedCurve() const
{
    const auto moved = modulatedSettings();
    CombCurve curve;
    combResponseCurve (moved.feedback, moved.position, curve);
    return plotPath (curve.data(), combResponsePoints);
}

TraceFootprint CombFilterVisualizer::movingLine (int) const
{
    return footprintOf (movedCurve(), curveColour, movedCurveWeight);
}

void CombFilterVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    const auto area = plot();
    const bool lfoActive = lfoDepth > activeDepth;

    // The range and unmodulated curves move only with the knobs and the LFO depth.
    const auto key = juce::StringArray { juce::String (vh (1.0f)), juce::String (feedback), juce::String (frequencyPosition),
                                         juce::String (lfoDepth), juce::String (lfoMode), curveColour.toString() }
                         .joinIntoString (" ");
    // The key lists every value the backdrop depends on, including vh(1) so that a change of scale
    // repaints it; the moved curve stays out because it changes every frame.
    drawBackdrop (g, key, [&] (juce::Graphics& layer) {
        CombCurve curve;
        if (lfoActive && lfoMovesSecondTarget())
        {
            // Two faint curves, at feedback minus and plus half the depth and clamped to 0..1,
            // show the range the LFO sweeps: feedback 0.9 with depth 0.4 draws 0.7 and 1.0.
            for (const float edge : { feedback - lfoDepth / 2.0f, feedback + lfoDepth / 2.0f })
            {
                combResponseCurve (std::clamp (edge, 0.0f, 1.0f), frequencyPosition, curve);
                strokeCurve (layer, plotPath (curve.data(), combResponsePoints), accentMagenta.withAlpha (0.4f), 4.0f);
            }
        }
        combResponseCurve (feedback, frequencyPosition, curve);
        strokeCurve (layer, plotPath (curve.data(), combResponsePoints), curveColour.withAlpha (0.2f), 4.0f);
    });

    // Stroked every paint at full colour and weight 6, over the unmodulated curve drawn at 0.2
    // alpha in the backdrop.
    strokeCurve (g, movedCurve(), curveColour, movedCurveWeight);

    if (lfoActive && lfoMovesFirstTarget())
    {
        g.setColour (accentMagenta.withAlpha (0.75f));
        // The position range is shown as two vertical lines at position plus and minus half the
        // depth, clamped to the plot.
        for (const float edge : { frequencyPosition - lfoDepth / 2.0f, frequencyPosition + lfoDepth / 2.0f })
        {
            const float x = area.xAt (std::clamp (edge, 0.0f, 1.0f));
            g.drawLine (x, 0.0f, x, static_cast<float> (getHeight()), stroke (2.0f));
        }
    }

    // Markers are hidden while either edit mode is active.
    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, insetMarkers());
    drawEditOverlays (g);
    drawBorder (g);
    drawCaptionAndRate (g, true, rateTextAlpha);
}
