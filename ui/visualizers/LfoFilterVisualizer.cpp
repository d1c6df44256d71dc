/*
 * Draws the general LFO panel on top of the shared LfoPanel base. It first draws a cached backdrop
 * holding the plate, the grid, the range lines and a faint unmodulated filter response. Over that
 * come the free curves, the modulation-range curves, the markers, the LFO-moved response, the edit
 * overlays, the mode icons, the border and the caption. Setters that change the still picture go
 * through store and repaint the whole panel. The free curves, the range curves and the moved
 * response sit in numbered moving-line slots, so changing one of them, or the LFO phase, repaints
 * only the strips it left and entered.
 */
#include "ui/visualizers/LfoFilterVisualizer.h"

#include "engine/lfo/LfoWaveform.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/FilterResponse.h"
#include "ui/visualizers/Polyline.h"

#include <algorithm>
#include <cmath>

namespace
{
// At or below this depth, neither the range lines nor the range curves are drawn.
constexpr float activeDepth = 0.01f;
constexpr float waveEdge = 0.05f;
// Free and range curves keep this many pixels from every panel edge for values in 0..1.
constexpr float curveInset = 12.0f;
// How far past 0..1, in heights of the area, a free curve may leave it.
constexpr float freeCurveReach = 1.0f;
constexpr float minResonance = 0.1f;
constexpr float maxResonance = 2.0f;
// At full depth the LFO swings the cut-off two octaves either way, as cutoff × 2^(±2·depth).
constexpr float octavesPerDepth = 2.0f;
// Stroke weights, turned into pixels by stroke(). The same weight builds each line's footprint, so
// the repainted strips cover the stroke as drawn.
constexpr float freeCurveWeight = 6.0f;
constexpr float rangeCurveWeight = 5.0f;
constexpr float movedResponseWeight = 6.0f;

// The slots of the lines that move: the LFO's response, the range curves, then the free curves.
constexpr int movedResponseSlot = 0;
constexpr int lowerRangeSlot = 1;
constexpr int upperRangeSlot = 2;
constexpr int firstFreeCurveSlot = 3;
} // namespace

// Uses the plot-panel pointer rules: rate across the width, depth down the plot below the title
// band, and shape editing allowed.
LfoFilterVisualizer::LfoFilterVisualizer() : LfoPanel (plotPanelRules) {}

void LfoFilterVisualizer::setCurve (int index, const float* values, int count)
{
    // Only a change the curve set reports repaints, and only the strips of that curve's slot,
    // which lies past the three fixed slots: curve 2 is slot 5.
    if (curves.set (index, values, count))
        linesMoved ({ firstFreeCurveSlot + index });
}

void LfoFilterVisualizer::setCurveColour (int index, juce::Colour colour)
{
    // The new footprint is built with the new colour, so a recolour redraws that slot's strips.
    if (curves.setColour (index, colour))
        linesMoved ({ firstFreeCurveSlot + index });
}

void LfoFilterVisualizer::clearCurves()
{
    // Removing curves changes the slot count, so the whole panel repaints and every slot's
    // footprint is recorded afresh at the next linesMoved.
    curves.clear();
    repaintWhole();
}

void LfoFilterVisualizer::setModulationCurves (const std::vector<float>& lower, const std::vector<float>& upper)
{
    // Equal contents cost no repaint, even when the same vectors arrive on every tick.
    if (modulationLower == lower && modulationUpper == upper)
        return;
    modulationLower = lower;
    modulationUpper = upper;
    linesMoved ({ lowerRangeSlot, upperRangeSlot });
}

void LfoFilterVisualizer::clearModulationCurves()
{
    if (modulationLower.empty() && modulationUpper.empty())
        return;
    modulationLower.clear();
    modulationUpper.clear();
    linesMoved ({ lowerRangeSlot, upperRangeSlot });
}

// Cut-off, resonance, filter type and colour shape the still backdrop as well, so these setters go
// through store and repaint the whole panel rather than a slot.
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

void LfoFilterVisualizer::setModeIconBlend (float blend)
{
    // The blend changes only the icons.
    if (! std::isfinite (blend) || blend == modeIconBlend)
        return;
    modeIconBlend = blend;
    // Only the icon row repaints, with a pixel of margin at each side. The blend is part of the
    // icon layer's key, so that layer is drawn again.
    repaint (modeIconBounds().expanded (1));
}

juce::Rectangle<int> LfoFilterVisualizer::modeIconBounds() const
{
    // Both icons are b pixels square at y = a. The moon starts at x = a and the sun at sunIconX(),
    // so the rectangle runs from the moon's left edge to the sun's right edge.
    const int a = static_cast<int> (vw (1.0f));
    const int b = static_cast<int> (vw (3.5f));
    return { a, a, sunIconX() + b - a, b };
}

// The sun sits one icon width plus 0.3 vw past the moon. The sum is truncated once, so it can be a
// pixel off from adding the truncated a and b.
int LfoFilterVisualizer::sunIconX() const { return static_cast<int> (vw (1.0f) + vw (3.5f) + 0.3f * vw (1.0f)); }

void LfoFilterVisualizer::setModeIconsVisible (bool shouldShow) { store (modeIconsVisible, shouldShow); }

// When true, every phase tick becomes a slot-0 update through lfoPhaseMoved. In mode 3 neither
// target moves, so phase ticks repaint nothing.
bool LfoFilterVisualizer::picturesLfoPhase() const noexcept
{
    // At no depth the moved response lies on the still one.
    return showFilterResponse && lfoDepth > 0.0f && (lfoMovesFirstTarget() || lfoMovesSecondTarget());
}

void LfoFilterVisualizer::lfoPhaseMoved() { linesMoved ({ movedResponseSlot }); }

// Three fixed slots plus one per free curve; two curves give five slots.
int LfoFilterVisualizer::movingLineCount() const { return firstFreeCurveSlot + curves.size(); }

bool LfoFilterVisualizer::showsRangeCurves() const noexcept
{
    // Range curves need at least two lower values and an LFO that moves the second target
    // (resonance). The upper curve's own size is checked where it is drawn.
    return lfoDepth > activeDepth && modulationLower.size() >= 2 && lfoMovesSecondTarget();
}

TraceFootprint LfoFilterVisualizer::movingLine (int slot) const
{
    // Each branch builds its footprint from the same path, colour and weight that paint() strokes
    // for that slot, so the recorded strips match what is drawn.
    if (slot == movedResponseSlot)
    {
        if (! showFilterResponse)
            return {};
        const auto moved = modulatedResponse();
        return footprintOf (responsePath (moved.cutoffHz, moved.resonance), responseColour, movedResponseWeight);
    }
    if (slot == lowerRangeSlot || slot == upperRangeSlot)
    {
        const auto& values = slot == lowerRangeSlot ? modulationLower : modulationUpper;
        if (! showsRangeCurves() || values.size() < 2)
            return {};
        return footprintOf (curvePath (slot, values), rangeCurveColour(), rangeCurveWeight);
    }
    // Any slot past the range slots is a free curve, with slot 3 holding curve 0.
    const int index = slot - firstFreeCurveSlot;
    const auto& values = curves.curve (index);
    if (values.size() < 2)
        return {};
    return footprintOf (curvePath (slot, values), curves.colour (index), freeCurveWeight);
}

juce::Colour LfoFilterVisualizer::rangeCurveColour() { return accentMagenta.withAlpha (0.5f); }

LfoFilterVisualizer::Response LfoFilterVisualizer::modulatedResponse() const noexcept
{
    // The offset is clamped to 0..1 and lfoPhase is wrapped to [0, 1), so the sum stays below 2
    // and one floor brings it back: 0.7 + 0.6 = 1.3 becomes 0.3.
    float phase = lfoPhaseOffset + lfoPhase;
    if (phase >= 1.0f)
        phase -= std::floor (phase);
    // The waveform is centred on 0.5 and scaled by twice the depth: a value of 0.75 at depth 0.5
    // gives mod = 0.25.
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
    const size_t n = values.size();
    if (n < 2)
        return {};

    // Values outside 0..1 may leave the area, but only so far: a 1e30 in the path would
    // flatten the whole curve when it is filled. A non-finite value breaks the line.
    PolylineBuilder line (static_cast<int> (n));
    for (size_t j = 0; j < n; ++j)
    {
        const float v = values[j];
        if (! std::isfinite (v))
        {
            line.breakLine();
            continue;
        }
        // x spreads the n values evenly between the insets, and y puts 1 at the top inset and 0 at
        // the bottom one. With height 124, v = 0 lands at 112, v = 1 at 12, and the clamp floor v
        // = -1 at 212.
        line.add ({ curveInset + static_cast<float> (j) / static_cast<float> (n - 1) * (width - 2.0f * curveInset),
                    curveInset + (1.0f - std::clamp (v, -freeCurveReach, 1.0f + freeCurveReach)) * (height - 2.0f * curveInset) });
    }
    return line.finish();
}

void LfoFilterVisualizer::drawFreeCurve (juce::Graphics& g, int slot, const std::vector<float>& values, juce::Colour colour,
                                         float weight) const
{
    if (values.size() >= 2)
        strokeCurve (g, curvePath (slot, values), colour, weight);
}

const juce::Path& LfoFilterVisualizer::curvePath (int slot, const std::vector<float>& values) const
{
    // The cache is indexed directly by slot and only grows, to the highest slot asked for; a
    // negative slot falls into entry 0.
    const auto index = static_cast<size_t> (std::max (slot, 0));
    if (keptPaths.size() <= index)
        keptPaths.resize (index + 1);
    auto& kept = keptPaths[index];
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    // The path is rebuilt when any value differs or the panel's size has changed, since both x and
    // y scale with width and height.
    if (kept.values != values || kept.width != w || kept.height != h)
    {
        kept.path = freeCurvePath (values, w, h);
        kept.values = values;
        kept.width = w;
        kept.height = h;
    }
    return kept.path;
}

juce::Path LfoFilterVisualizer::responsePath (float cutoff, float q) const
{
    FilterCurve values;
    FilterCurve fractions;
    filterResponseCurve (cutoff, q, highPass, values);
    // plotPath takes fractions from the top, so each response level v becomes 1 − v.
    std::transform (values.begin(), values.end(), fractions.begin(), [] (float v) { return 1.0f - v; });
    return plotPath (fractions.data(), filterResponsePoints);
}

void LfoFilterVisualizer::strokeResponse (juce::Graphics& g, float cutoff, float q, juce::Colour colour, float weight) const
{
    strokeCurve (g, responsePath (cutoff, q), colour, weight);
}

juce::String LfoFilterVisualizer::stillResponseKey() const
{
    // With the response hidden the key is empty and drawStillResponse draws nothing.
    if (! showFilterResponse)
        return {};
    // The values' own bits, exact and without formatting numbers at every paint.
    const struct
    {
        float unit, cutoff, res, depth;
        int highPass, mode;
        juce::uint32 colour;
    } values { vh (1.0f), cutoffHz, resonance, lfoDepth, (int) highPass, lfoMode, responseColour.getARGB() };
    // The height unit is in the key, so a change of height that changes vh(1) rebuilds the still
    // picture along with any change of the filter, depth or mode.
    return juce::String::toHexString (&values, sizeof (values), 0);
}

void LfoFilterVisualizer::drawStillResponse (juce::Graphics& g) const
{
    // The range lines and the unmodulated response move only with the knobs and the LFO depth.
    if (! showFilterResponse)
        return;
    drawRangeLines (g);
    // A faint 0.2-alpha stroke of the unmodulated response. paint() strokes the full-colour moved
    // response over it.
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
        // Vertical lines at the two cut-offs reached at full swing: 1000 Hz at depth 0.5 gives 500
        // Hz and 2000 Hz.
        for (const float octaves : { -octavesPerDepth * lfoDepth, octavesPerDepth * lfoDepth })
        {
            const float x = area.xAt (frequencyToAxis (cutoffHz * std::exp2 (octaves)));
            g.drawLine (x, 0.0f, x, h, stroke (2.0f));
        }
    }
    if (lfoMovesSecondTarget())
    {
        // Horizontal lines at the resonance extremes, clamped as modulatedResponse clamps them,
        // each placed at the height of that resonance's peak.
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

    // Scaled once per blend and size, not at every repaint over them.
    const int a = static_cast<int> (vw (1.0f));
    const int b = static_cast<int> (vw (3.5f));
    // The pixel-data addresses change when another pair of images is set, which gives a new key,
    // so new icons are drawn into the layer at the next paint.
    const auto key = juce::String (modeIconBlend) + " " + juce::String (a) + " " + juce::String (b) + " "
                     + juce::String::toHexString ((juce::pointer_sized_int) sunIcon.getPixelData())
                     + juce::String::toHexString ((juce::pointer_sized_int) moonIcon.getPixelData());
    iconLayer.draw (g, modeIconBounds(), key, [&] (juce::Graphics& layer) {
        const auto drawIcon = [&] (const juce::Image& icon, int x, float opacity) {
            layer.setOpacity (opacity);
            layer.drawImage (icon, x, a, b, b, 0, 0, icon.getWidth(), icon.getHeight());
        };
        // Blend 0 shows the moon at half opacity and hides the sun, blend 1 does the reverse, and
        // values in between cross-fade them.
        drawIcon (moonIcon, a, (1.0f - modeIconBlend) * 0.5f);
        drawIcon (sunIcon, sunIconX(), modeIconBlend * 0.5f);
    });
}

void LfoFilterVisualizer::paint (juce::Graphics& g)
{
    // A zero or negative size paints nothing.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    // Drawn back to front: the cached still picture, the curves, the markers, then the moved
    // response over its faint still copy, with overlays, icons, border and text on top.
    drawBackdrop (g, stillResponseKey(), [this] (juce::Graphics& layer) { drawStillResponse (layer); });
    for (int i = 0; i < curves.size(); ++i)
        drawFreeCurve (g, firstFreeCurveSlot + i, curves.curve (i), curves.colour (i), freeCurveWeight);

    if (showsRangeCurves())
    {
        drawFreeCurve (g, lowerRangeSlot, modulationLower, rangeCurveColour(), rangeCurveWeight);
        drawFreeCurve (g, upperRangeSlot, modulationUpper, rangeCurveColour(), rangeCurveWeight);
    }

    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, insetMarkers());
    if (showFilterResponse)
    {
        const auto moved = modulatedResponse();
        strokeResponse (g, moved.cutoffHz, moved.resonance, responseColour, movedResponseWeight);
    }
    drawEditOverlays (g);
    drawModeIcons (g);
    drawBorder (g);
    drawCaptionAndRate (g, true, rateTextAlpha);
}
