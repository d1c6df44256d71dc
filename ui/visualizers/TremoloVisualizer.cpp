/*
 * Keeps two rings of 384 values, the tremolo gain and the vibrato amount. pushLfoPhase fills them
 * from the LFO phase and the time since the previous push, and paint strokes each ring oldest
 * first. The setters clamp and store without repainting; a push that writes points repaints. The
 * first push only records the phase and time. Both rings start at 1, which draws a flat line.
 */
#include "ui/visualizers/TremoloVisualizer.h"

#include "engine/lfo/LfoWaveform.h"
#include "ui/controls/Palette.h"
#include "ui/visualizers/FiniteValue.h"
#include "ui/visualizers/TremoloShape.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float defaultRateStep = 5.0f;
constexpr int pointsPerCycle = 16;
constexpr int minPointsPerPush = 4;
// Cycles the ring can show; anything older would be overwritten within the same push.
constexpr double shownCycles = static_cast<double> (TremoloVisualizer::historyLength) / pointsPerCycle;
constexpr float phaseBarInset = 12.0f;
} // namespace

TremoloVisualizer::TremoloVisualizer() : LfoPanel (tremoloPanelRules)
{
    lfoRateIndex = defaultRateStep;
    gainHistory.fill (1.0f);
    vibratoHistory.fill (1.0f);
}

void TremoloVisualizer::setTremoloDepth (float depth) { assignClamped (lfoDepth, depth, 0.0f, 1.0f); }
void TremoloVisualizer::setVibratoDepth (float depth) { assignClamped (vibratoDepth, depth, 0.0f, 1.0f); }
void TremoloVisualizer::setShape (float morph) { assignClamped (shapeMorph, morph, 0.0f, 1.0f); }

void TremoloVisualizer::setGainColour (juce::Colour colour) { store (gainColour, colour); }

void TremoloVisualizer::setVibratoColour (juce::Colour colour) { store (vibratoColour, colour); }

int TremoloVisualizer::pushLfoPhase (float phase)
{
    return pushLfoPhase (phase, juce::Time::getMillisecondCounterHiRes() / 1000.0);
}

int TremoloVisualizer::pushLfoPhase (float phase, double nowSeconds)
{
    if (! std::isfinite (phase) || ! std::isfinite (nowSeconds))
        return 0;

    int count = 0;
    // The phase wrapped into 0..1: 2.3 becomes 0.3.
    const float p = phase - std::floor (phase);
    if (lastTime.has_value())
    {
        // The forward distance around the cycle: from 0.9 to 0.1 it is 0.2.
        const double advance = p >= lastPhase ? p - lastPhase : p - lastPhase + 1.0;
        double elapsed = (nowSeconds - *lastTime) * static_cast<double> (lfoRateHz);
        if (! std::isfinite (elapsed))
            elapsed = advance;
        // When the clock and the phase disagree by more than half a cycle, the fraction comes from
        // the phase and the whole cycles from the clock. For example, an advance of 0.2 with an
        // elapsed 3.1 gives 0.2 + round(2.9) = 3.2.
        if (std::abs (elapsed - advance) > 0.5)
            elapsed = advance + std::round (elapsed - advance);
        elapsed = std::max (elapsed, 0.0);

        // After a stall only the cycles the ring can show are computed.
        double start = lastPhase;
        // For example, 30 elapsed cycles move the start 6 cycles on, and 24 are drawn.
        if (elapsed > shownCycles)
        {
            start += elapsed - shownCycles;
            elapsed = shownCycles;
        }

        // Sixteen points per cycle, at least four. An elapsed 0.1 cycle gives ceil(1.6) = 2, which
        // is raised to 4.
        count = std::max (minPointsPerPush, static_cast<int> (std::ceil (pointsPerCycle * elapsed)));
        const float edge = lfoEdgeForRate (lfoRateHz);
        for (int k = 0; k < count; ++k)
        {
            // The points run from start, and the end is left out; the next push starts there.
            const double position = start + static_cast<double> (k) / count * elapsed;
            const auto o = static_cast<float> (position - std::floor (position));
            const float b = tremoloShape (o, shapeMorph, edge);
            // At depth 0 the gain stays at 1, and at depth 1 it follows the shape fully.
            gainHistory[static_cast<size_t> (writeIndex)] = lfoDepth * b + (1.0f - lfoDepth);
            vibratoHistory[static_cast<size_t> (writeIndex)] = vibratoDepth * b + (1.0f - vibratoDepth);
            // After writing, writeIndex points at the oldest value, where drawing begins.
            writeIndex = (writeIndex + 1) % historyLength;
        }
    }

    // On the first push count stays 0, so nothing is written or repainted.
    lastPhase = p;
    lastTime = nowSeconds;
    if (count > 0)
        repaint();
    return count;
}

void TremoloVisualizer::drawHistory (juce::Graphics& g, const History& history, juce::Colour colour, float weight) const
{
    // A point per pixel column is all a line wider than a pixel can show: a narrower panel
    // than the history is long strokes the values nearest each column.
    const int points = std::clamp (static_cast<int> (plot().width) + 1, 2, historyLength);
    History fromTop;
    for (int j = 0; j < points; ++j)
    {
        // Maps point j onto the history with rounding, so j = 0 takes the oldest value and the
        // last point takes the newest (index 383).
        const int i = (j * (historyLength - 1) + (points - 1) / 2) / (points - 1);
        // Each value is flipped as 1 − value before plotPath, counted on from writeIndex so the
        // oldest value comes first.
        fromTop[static_cast<size_t> (j)] = 1.0f - history[static_cast<size_t> ((writeIndex + i) % historyLength)];
    }
    strokeCurve (g, plotPath (fromTop.data(), points), colour, weight);
}

void TremoloVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawBackdrop (g);
    const auto area = plot();
    auto markers = insetMarkers();
    // In phase edit mode the rate marker moves to the phase offset's x, and the rate line and
    // depth markers are hidden.
    markers.rateX = phaseEditMode ? area.xAt (lfoPhaseOffset) : markers.rateX;
    markers.rateLine = ! phaseEditMode;
    markers.depthMarkers = ! phaseEditMode;
    drawMarkers (g, markers);

    drawHistory (g, gainHistory, gainColour, 6.0f);
    // The vibrato line is drawn thinner, over the gain line, and only when it has depth.
    if (vibratoDepth > 0.0f)
        drawHistory (g, vibratoHistory, vibratoColour, 2.5f);

    drawBorder (g);
    // The phase bar is drawn after the border so it lies on top.
    if (phaseEditMode)
        drawPhaseBar (g, phaseBarInset);
    drawCaptionAndRate (g, false, 1.0f);
}
