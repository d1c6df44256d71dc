/*
 * Holds the behaviour every LFO panel shares. Setters keep the pushed-in LFO state and repaint the
 * whole panel only when a value really changes. A pointer press or drag maps x to rate or phase
 * offset and y to depth under the panel's LfoPointerRules, then repaints and calls the matching
 * callbacks. Panels with moving lines report a footprint per slot, and linesMoved repaints only
 * the strips whose footprints changed, merged into a few rectangles. A whole repaint, a resize or
 * hiding the panel forgets the footprints, so the next linesMoved repaints everything and records
 * them again.
 */
#include "ui/visualizers/LfoPanel.h"
#include "ui/visualizers/LfoPanelMetrics.h"

#include "engine/lfo/LfoWaveform.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/RateLabels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using lfoPanelMetrics::margin;
using lfoPanelMetrics::plotHeightShare;
constexpr float ringDepthShare = 0.85f;
constexpr int lfoShapes = 5;
constexpr int maxLfoMode = 3;
// The highest step index, one below the number of divisions.
constexpr int lfoSteps = static_cast<int> (lfoBeatDivisions.size()) - 1;
constexpr int tremoloSteps = static_cast<int> (tremoloBeatDivisions.size()) - 1;

juce::String nearestLfoStepLabel (float rateIndex) { return lfoRateLabel (static_cast<int> (std::round (rateIndex))); }
juce::String nearestTremoloStepLabel (float rateIndex) { return tremoloRateLabel (static_cast<int> (std::nearbyint (rateIndex))); }

// Each rectangle of a repaint region costs every drawing operation under it a pass of the clip,
// while one rectangle round them all repaints what did not move: the strips that changed, one
// rectangle per strip, are joined where that adds little area, and into no more than a few.
constexpr int mostRepaintRectangles = 4;
constexpr float joinedWasteShare = 0.25f;

std::vector<juce::Rectangle<int>> fewRectangles (std::vector<juce::Rectangle<int>> rects)
{
    // Sorting by x puts the lines of one strip side by side, and the merging below joins only
    // neighbours along x.
    std::sort (rects.begin(), rects.end(), [] (const auto& a, const auto& b) { return a.getX() < b.getX(); });
    std::vector<juce::Rectangle<int>> joined;
    for (const auto& r : rects)
    {
        // Lines in the same strip: one rectangle.
        if (! joined.empty() && joined.back().getX() == r.getX())
            joined.back() = joined.back().getUnion (r);
        else
            joined.push_back (r);
    }
    const auto area = [] (const juce::Rectangle<int>& r) { return static_cast<float> (r.getWidth()) * static_cast<float> (r.getHeight()); };
    // Each pass greedily joins the neighbouring pair whose union adds the least area; the waste is
    // negative where two rectangles overlap.
    while (joined.size() > 1)
    {
        size_t best = 0;
        float bestWaste = std::numeric_limits<float>::max();
        for (size_t i = 0; i + 1 < joined.size(); ++i)
        {
            const float waste = area (joined[i].getUnion (joined[i + 1])) - area (joined[i]) - area (joined[i + 1]);
            if (waste < bestWaste)
            {
                bestWaste = waste;
                best = i;
            }
        }
        const float parts = area (joined[best]) + area (joined[best + 1]);
        // More than four rectangles always merge. At four or fewer, merging stops once the
        // cheapest join would add more than a quarter of the pair's area: two 10 × 100 strips at x
        // = 0 and x = 20 waste 1000 against a limit of 500, so they stay apart.
        if (joined.size() <= mostRepaintRectangles && bestWaste > joinedWasteShare * parts)
            break;
        joined[best] = joined[best].getUnion (joined[best + 1]);
        joined.erase (joined.begin() + static_cast<std::ptrdiff_t> (best) + 1);
    }
    return joined;
}
} // namespace

// Fields in order: highest step, margin, snap to nearest, depth below the title band, depth span
// share, shape editing, and rate caption. The ring panel measures depth from the top margin over
// 85% of the height. The tremolo panel snaps to its nearest step and has no shape editing.
constinit const LfoPointerRules plotPanelRules { lfoSteps, margin, false, true, plotHeightShare, true, nearestLfoStepLabel };
constinit const LfoPointerRules ringPanelRules { lfoSteps, margin, false, false, ringDepthShare, true, nearestLfoStepLabel };
constinit const LfoPointerRules tremoloPanelRules { tremoloSteps, margin, true, true, plotHeightShare, false, nearestTremoloStepLabel };

LfoPanel::LfoPanel (const LfoPointerRules& rulesToUse) : rules (rulesToUse)
{
    // The plate covers the whole panel, so nothing behind it is painted.
    setOpaque (true);
}

void LfoPanel::storeClamped (float& field, float value, float lo, float hi)
{
    if (std::isfinite (value))
        store (field, std::clamp (value, lo, hi));
}

void LfoPanel::storeFinite (float& field, float value)
{
    if (std::isfinite (value))
        store (field, value);
}

void LfoPanel::setLfoRate (float rateIndex)
{
    if (! std::isfinite (rateIndex))
        return;
    // The index is clamped to 0..rateSteps. A locked rate is rounded to the nearest step, halves
    // to even, so 3.5 becomes 4 and 2.5 becomes 2; a free rate keeps its fraction.
    const float step = std::clamp (rateIndex, 0.0f, static_cast<float> (rules.rateSteps));
    store (lfoRateIndex, lfoFree ? step : std::nearbyint (step));
}

void LfoPanel::setLfoRateHz (float hz) { storeFinite (lfoRateHz, hz); }
void LfoPanel::setLfoDepth (float depth) { storeClamped (lfoDepth, depth, 0.0f, 1.0f); }
void LfoPanel::setLfoPhase (float phase)
{
    // The refresh moves the phase on every tick; most panels show it only through the values
    // the editor hands them, so only a panel whose own picture follows it repaints.
    if (! std::isfinite (phase))
        return;
    // Wrapped into [0, 1): 2.25 becomes 0.25 and −0.25 becomes 0.75.
    const float wrapped = phase - std::floor (phase);
    if (wrapped == lfoPhase)
        return;
    lfoPhase = wrapped;
    if (picturesLfoPhase())
        lfoPhaseMoved();
}
void LfoPanel::setLfoPhaseOffset (float offset) { storeClamped (lfoPhaseOffset, offset, 0.0f, 1.0f); }
void LfoPanel::setLfoShape (int shape) { store (lfoShape, std::clamp (shape, 0, lfoShapes - 1)); }
void LfoPanel::setLfoMode (int mode) { store (lfoMode, std::clamp (mode, 0, maxLfoMode)); }
void LfoPanel::setLfoFree (bool isFree) { store (lfoFree, isFree); }

void LfoPanel::setPhaseEditMode (bool shouldEdit)
{
    // Shape editing goes off before phase editing comes on, each through store, so either change
    // repaints.
    if (shouldEdit)
        store (shapeEditMode, false);
    store (phaseEditMode, shouldEdit);
}

void LfoPanel::setShapeEditMode (bool shouldEdit)
{
    // On a panel without shape editing, the request only switches shape editing off and leaves
    // phase editing as it is.
    const bool editing = shouldEdit && rules.hasShapeEdit;
    if (editing)
        store (phaseEditMode, false);
    store (shapeEditMode, editing);
}

void LfoPanel::setPulsePhase (float phase)
{
    // Only the edit overlays pulse: outside the edit modes the phase changes nothing seen.
    if (! std::isfinite (phase))
        return;
    // Outside the edit modes the phase is still kept, without a repaint, so an overlay shown later
    // starts from the current pulse.
    if (phaseEditMode || shapeEditMode)
        store (pulsePhase, phase);
    else
        pulsePhase = phase;
}
void LfoPanel::setLabel (const juce::String& text) { store (caption, text); }
void LfoPanel::setBorderColour (juce::Colour colour) { store (borderColour, colour); }
void LfoPanel::setGridColour (juce::Colour colour) { store (gridColour, colour); }

void LfoPanel::pointerPressed (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    if (shapeEditMode)
    {
        // A press steps to the next of the five shapes, wrapping from 4 back to 0; drags do
        // nothing in this mode.
        lfoShape = (lfoShape + 1) % lfoShapes;
        repaintWhole();
        if (onLfoShapeChange)
            onLfoShapeChange (lfoShape);
        return;
    }
    // Shift or the right button edits depth alone, leaving rate and phase offset untouched.
    applyPointer (position, modifiers.isShiftDown() || modifiers.isRightButtonDown());
}

void LfoPanel::pointerDragged (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    if (! shapeEditMode)
        applyPointer (position, modifiers.isShiftDown() || modifiers.isRightButtonDown());
}

void LfoPanel::applyPointer (juce::Point<float> position, bool depthOnly)
{
    // Phase-edit mode has no depth, so a depth-only gesture there changes nothing and fires no
    // callback.
    if (phaseEditMode && depthOnly)
        return;

    const int w = getWidth();
    const int h = getHeight();
    // u is x as a share of the span between the rate margins, with the divisor kept at least 1.
    // Outside that span u leaves 0..1 and is clamped below.
    const float u = (position.x - rules.rateMargin)
                    / static_cast<float> (std::max (w - static_cast<int> (2.0f * rules.rateMargin), 1));

    if (! depthOnly)
    {
        if (phaseEditMode)
        {
            lfoPhaseOffset = std::clamp (u, 0.0f, 1.0f);
        }
        else
        {
            const float steps = static_cast<float> (rules.rateSteps);
            const float v = steps * u;
            // With ten steps and u = 0.37, v = 3.7: a free rate keeps 3.7, a snapping panel takes
            // 4, and the others truncate to 3.
            if (lfoFree)
                lfoRateIndex = std::clamp (v, 0.0f, steps);
            else if (rules.rateSnapsToNearest)
                lfoRateIndex = std::nearbyint (std::clamp (v, 0.0f, steps));
            else
                lfoRateIndex = std::clamp (std::trunc (v), 0.0f, steps);
        }
    }

    if (! phaseEditMode)
    {
        const float band = rules.depthBelowTitleBand ? vh (1.0f) : 0.0f;
        // Depth grows downward from the top margin, below the title band where the rules ask for
        // it; with a 100 px span, y = band + margin + 25 gives depth 0.25.
        const float span = static_cast<float> (std::max (h - static_cast<int> (band) - 2 * static_cast<int> (margin), 1))
                           * rules.depthSpanScale;
        lfoDepth = std::clamp ((position.y - (band + margin)) / span, 0.0f, 1.0f);
    }

    // The fields above are written directly, not through store, so this single repaint covers them
    // and also forgets the moving-line footprints.
    repaintWhole();

    // Callbacks fire on every press and drag, whether or not the value changed. Depth is reported
    // in every non-phase gesture, and rate or phase offset only when x was used.
    if (! depthOnly && ! phaseEditMode && onLfoRateChange)
        onLfoRateChange (lfoRateIndex);
    if (! phaseEditMode && onLfoDepthChange)
        onLfoDepthChange (lfoDepth);
    if (! depthOnly && phaseEditMode && onLfoPhaseOffsetChange)
        onLfoPhaseOffsetChange (lfoPhaseOffset);
}

void LfoPanel::repaintWhole()
{
    // The next linesMoved then repaints the whole panel and records every slot again.
    linesKnown = false;
    repaint();
}

void LfoPanel::resized()
{
    // A new size moves every path, so the recorded footprints no longer match what will be drawn.
    linesKnown = false;
}

TraceFootprint LfoPanel::movingLine (int) const { return {}; }

// A 4 px stroke reaches 0.707 × 4 + 1 ≈ 3.83 px from its centre line.
TraceFootprint LfoPanel::footprintOf (const juce::Path& path, juce::Colour colour, float k) const
{
    // A square end reaches a half thickness past the end and to the side; antialiasing a pixel.
    return { path, juce::MathConstants<float>::sqrt2 * 0.5f * stroke (k) + 1.0f, colour, getWidth() };
}

void LfoPanel::linesMoved (std::initializer_list<int> slots)
{
    // A hidden panel is painted whole when it shows again.
    if (! isVisible())
    {
        linesKnown = false;
        return;
    }
    if (! linesKnown)
    {
        // Where the lines were is not known: all of it, and from now on it is.
        repaint();
        shownLines.clear();
        // Every slot is recorded, not only the ones named, so any slot can be compared later.
        for (int i = 0; i < movingLineCount(); ++i)
            shownLines.push_back (movingLine (i));
        linesKnown = true;
        return;
    }
    std::vector<juce::Rectangle<int>> changes;
    for (const int slot : slots)
    {
        if (slot < 0)
            continue;
        // A slot past the record, such as a newly added curve, is compared from a
        // default-constructed footprint.
        if (static_cast<size_t> (slot) >= shownLines.size())
            shownLines.resize (static_cast<size_t> (slot) + 1);
        auto now = movingLine (slot);
        TraceFootprint::addChanges (shownLines[static_cast<size_t> (slot)], now, changes);
        shownLines[static_cast<size_t> (slot)] = std::move (now);
    }
    for (const auto& r : fewRectangles (std::move (changes)))
        repaint (r);
}

void LfoPanel::mouseMove (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void LfoPanel::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    // A plain repaint keeps the moving-line footprints, which stay valid because no line moved.
    repaint();
}

void LfoPanel::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void LfoPanel::mouseDown (const juce::MouseEvent& e)
{
    // Press and drag go through pointerPressed and pointerDragged, which take only a position and
    // modifiers.
    pointerPressed (e.position, e.mods);
}

void LfoPanel::mouseDrag (const juce::MouseEvent& e)
{
    pointerDragged (e.position, e.mods);
}
