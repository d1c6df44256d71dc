#include "ui/visualizers/LfoFilterVisualizer.h"

#include "engine/lfo/LfoWaveform.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/FilterResponse.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float activeDepth = 0.01f;
constexpr float waveEdge = 0.05f;
constexpr float curveInset = 12.0f;
// How far past 0..1, in heights of the area, a free curve may leave it.
constexpr float freeCurveReach = 1.0f;
constexpr float minResonance = 0.1f;
constexpr float maxResonance = 2.0f;
constexpr float octavesPerDepth = 2.0f;
} // namespace

LfoFilterVisualizer::LfoFilterVisualizer() : LfoPanel (plotPanelRules) {}

void LfoFilterVisualizer::setCurve (int index, const float* values, int count)
{
    if (curves.set (index, values, count))
        repaint();
}

void LfoFilterVisualizer::setCurveColour (int index, juce::Colour colour)
{
    if (curves.setColour (index, colour))
        repaint();
}

void LfoFilterVisualizer::clearCurves()
{
    curves.clear();
    repaint();
}

void LfoFilterVisualizer::setModulationCurves (const std::vector<float>& lower, const std::vector<float>& upper)
{
    if (modulationLower == lower && modulationUpper == upper)
        return;
    modulationLower = lower;
    modulationUpper = upper;
    repaint();
}

void LfoFilterVisualizer::clearModulationCurves()
{
    if (modulationLower.empty() && modulationUpper.empty())
        return;
    modulationLower.clear();
    modulationUpper.clear();
    repaint();
}

void LfoFilterVisualizer::setCutoff (float hz) { storeFinite (cutoffHz, hz); }

void LfoFilterVisualizer::setResonance (float newResonance) { storeFinite (resonance, newResonance); }

void LfoFilterVisualizer::setHighPass (bool isHighPass) { store (highPass, isHighPass); }

void LfoFilterVisualizer::setShowFilterResponse (bool shouldShow) { store (showFilterResponse, shouldShow); }

void LfoFilterVisualizer::setResponseColour (juce::Colour colour) { store (responseColour, colour); }

void LfoFilterVisualizer::setModeIcons (const juce::Image& sun, const juce::Image& moon)
{
    sunIcon = sun;
    moonIcon = moon;
}

void LfoFilterVisualizer::setModeIconBlend (float blend) { storeFinite (modeIconBlend, blend); }

void LfoFilterVisualizer::setModeIconsVisible (bool shouldShow) { store (modeIconsVisible, shouldShow); }

bool LfoFilterVisualizer::picturesLfoPhase() const noexcept
{
    // At no depth the moved response lies on the still one.
    return showFilterResponse && lfoDepth > 0.0f && (lfoMovesFirstTarget() || lfoMovesSecondTarget());
}

LfoFilterVisualizer::Response LfoFilterVisualizer::modulatedResponse() const noexcept
{
    float phase = lfoPhaseOffset + lfoPhase;
    if (phase >= 1.0f)
        phase -= std::floor (phase);
    const float mod = (lfoWaveform (phase, lfoShape, 0.0f, waveEdge) - 0.5f) * 2.0f * lfoDepth;

    Response r { cutoffHz, resonance };
    if (lfoMovesFirstTarget())
        r.cutoffHz = std::clamp (cutoffHz * std::exp2 (octavesPerDepth * mod), filterAxisLowHz, filterAxisHighHz);
    if (lfoMovesSecondTarget())
        r.resonance = std::clamp (resonance + mod, minResonance, maxResonance);
    return r;
}

juce::Path LfoFilterVisualizer::freeCurvePath (const std::vector<float>& values, float width, float height)
{
    juce::Path path;
    const size_t n = values.size();
    if (n < 2)
        return path;

    // Values outside 0..1 may leave the area, but only so far: a 1e30 in the path would
    // flatten the whole curve when it is filled. A non-finite value breaks the line.
    bool lineOpen = false;
    for (size_t j = 0; j < n; ++j)
    {
        const float v = values[j];
        if (! std::isfinite (v))
        {
            lineOpen = false;
            continue;
        }
        const juce::Point<float> point (curveInset + static_cast<float> (j) / static_cast<float> (n - 1) * (width - 2.0f * curveInset),
                                        curveInset + (1.0f - std::clamp (v, -freeCurveReach, 1.0f + freeCurveReach)) * (height - 2.0f * curveInset));
        if (lineOpen)
            path.lineTo (point);
        else
            path.startNewSubPath (point);
        lineOpen = true;
    }
    return path;
}

void LfoFilterVisualizer::drawFreeCurve (juce::Graphics& g, const std::vector<float>& values, juce::Colour colour,
                                         float weight) const
{
    if (values.size() >= 2)
        strokeCurve (g, freeCurvePath (values, static_cast<float> (getWidth()), static_cast<float> (getHeight())), colour, weight);
}

void LfoFilterVisualizer::strokeResponse (juce::Graphics& g, float cutoff, float q, juce::Colour colour, float weight) const
{
    FilterCurve values;
    FilterCurve fractions;
    filterResponseCurve (cutoff, q, highPass, values);
    std::transform (values.begin(), values.end(), fractions.begin(), [] (float v) { return 1.0f - v; });
    strokeCurve (g, plotPath (fractions.data(), filterResponsePoints), colour, weight);
}

juce::String LfoFilterVisualizer::stillResponseKey() const
{
    if (! showFilterResponse)
        return {};
    return juce::StringArray { juce::String (vh (1.0f)), juce::String (cutoffHz), juce::String (resonance),
                               juce::String ((int) highPass), juce::String (lfoDepth), juce::String (lfoMode),
                               responseColour.toString() }
        .joinIntoString (" ");
}

void LfoFilterVisualizer::drawStillResponse (juce::Graphics& g) const
{
    // The range lines and the unmodulated response move only with the knobs and the LFO depth.
    if (! showFilterResponse)
        return;
    drawRangeLines (g);
    strokeResponse (g, cutoffHz, resonance, responseColour.withAlpha (0.2f), 4.0f);
}

void LfoFilterVisualizer::drawRangeLines (juce::Graphics& g) const
{
    if (lfoDepth <= activeDepth)
        return;

    const auto area = plot();
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    g.setColour (accentMagenta.withAlpha (0.75f));
    if (lfoMovesFirstTarget())
    {
        for (const float octaves : { -octavesPerDepth * lfoDepth, octavesPerDepth * lfoDepth })
        {
            const float x = area.xAt (frequencyToAxis (cutoffHz * std::exp2 (octaves)));
            g.drawLine (x, 0.0f, x, h, stroke (2.0f));
        }
    }
    if (lfoMovesSecondTarget())
    {
        for (const float edge : { resonance - lfoDepth, resonance + lfoDepth })
        {
            const float y = area.yAt (1.0f - resonancePeakLevel (std::clamp (edge, minResonance, maxResonance)));
            g.drawLine (area.left, y, w - area.left, y, stroke (2.0f));
        }
    }
}

void LfoFilterVisualizer::drawModeIcons (juce::Graphics& g) const
{
    if (! modeIconsVisible || ! sunIcon.isValid() || ! moonIcon.isValid())
        return;

    const int a = static_cast<int> (vw (1.0f));
    const int b = static_cast<int> (vw (3.5f));
    const auto drawIcon = [&] (const juce::Image& icon, int x, float opacity) {
        g.setOpacity (opacity);
        g.drawImage (icon, x, a, b, b, 0, 0, icon.getWidth(), icon.getHeight());
    };
    drawIcon (moonIcon, a, (1.0f - modeIconBlend) * 0.5f);
    drawIcon (sunIcon, static_cast<int> (vw (1.0f) + vw (3.5f) + 0.3f * vw (1.0f)), modeIconBlend * 0.5f);
    g.setOpacity (1.0f);
}

void LfoFilterVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawBackdrop (g, stillResponseKey(), [this] (juce::Graphics& layer) { drawStillResponse (layer); });
    for (int i = 0; i < curves.size(); ++i)
        drawFreeCurve (g, curves.curve (i), curves.colour (i), 6.0f);

    if (lfoDepth > activeDepth && modulationLower.size() >= 2 && lfoMovesSecondTarget())
    {
        drawFreeCurve (g, modulationLower, accentMagenta.withAlpha (0.5f), 5.0f);
        drawFreeCurve (g, modulationUpper, accentMagenta.withAlpha (0.5f), 5.0f);
    }

    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, insetMarkers());
    if (showFilterResponse)
    {
        const auto moved = modulatedResponse();
        strokeResponse (g, moved.cutoffHz, moved.resonance, responseColour, 6.0f);
    }
    drawEditOverlays (g);
    drawModeIcons (g);
    drawBorder (g);
    drawCaptionAndRate (g, true, rateTextAlpha);
}
