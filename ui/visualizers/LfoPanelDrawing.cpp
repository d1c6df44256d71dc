// The drawing every LFO panel shares: the plot area, the markers, the strokes, the backdrop
// and border, the edit overlays and the caption and rate texts.
#include "ui/visualizers/LfoPanel.h"
#include "ui/visualizers/LfoPanelMetrics.h"

#include "engine/lfo/LfoWaveform.h"
#include "ui/controls/Palette.h"
#include "ui/controls/RingPath.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/Grid.h"
#include "ui/visualizers/Polyline.h"
#include "ui/visualizers/RateLabels.h"

#include <algorithm>
#include <cmath>

namespace
{
using lfoPanelMetrics::margin;
using lfoPanelMetrics::plotHeightShare;
// The edge rate and depth triangles run from here to `margin`, 10 px, the same length as
// `triangleLength`; the inset layout also keeps its hovered depth line this far from each side.
constexpr float outerInset = 4.0f;
constexpr float triangleHalfWidth = 5.0f;
constexpr float triangleLength = 10.0f;
// Samples taken across one cycle for the shape preview; `polyline` then drops those lying on
// straight stretches.
constexpr int previewPoints = 128;
constexpr float previewEdge = 0.05f;
// The text font's height as a share of the panel height.
constexpr float textHeightShare = 0.115f;
// The text band's top sits 42 px above the panel's bottom and it is 28 px tall, so its bottom is
// 14 px above the bottom edge.
constexpr int textBandOffset = 42;
constexpr int textBandHeight = 28;
// Lets `addFittedText` squeeze a line to half its width before it has to shrink or cut it.
constexpr float minTextScale = 0.5f;
// Caption and plate together keep the caption at 4.5:1 or better over any background.
constexpr float captionAlpha = 0.6f;
const juce::Colour panelPlate = bgDark;
// A ring of plate colour round each glyph keeps the texts legible where a curve runs under them.
constexpr float textHaloShare = 0.03f;

// Fits the text onto one line in the area, turns the glyphs into an outline and strokes that
// outline in the plate colour before drawing the glyphs over it, so the glyphs cover the inner
// half of the stroke and only the outer half shows as a halo.
void drawHaloedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                     juce::Justification justification, juce::Colour colour, float haloWidth)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (g.getCurrentFont(), text, static_cast<float> (area.getX()), static_cast<float> (area.getY()),
                          static_cast<float> (area.getWidth()), static_cast<float> (area.getHeight()), justification, 1,
                          minTextScale);
    juce::Path outline;
    glyphs.createPath (outline);
    g.setColour (panelPlate);
    g.strokePath (outline, juce::PathStrokeType (haloWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour (colour);
    glyphs.draw (g);
}

void fillTriangle (juce::Graphics& g, juce::Point<float> apex, juce::Point<float> c1, juce::Point<float> c2)
{
    juce::Path p;
    p.addTriangle (apex, c1, c2);
    g.fillPath (p);
}
} // namespace

// Left `margin`, width `w - 2 * margin`, top below the band and `margin`, and height the rest less
// both margins, scaled by `plotHeightShare`; with h = 200 and a band of 20 the height is (200 - 28
// - 20) * 0.9 = 136.8.
LfoPanel::Plot LfoPanel::plot() const noexcept
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    const float band = vh (1.0f);
    return { margin, w - 2.0f * margin, band + margin, (h - 2.0f * margin - band) * plotHeightShare };
}

float LfoPanel::stroke (float k) const noexcept
{
    return strokeWidth (static_cast<float> (getHeight()), k);
}

// Maps `pulsePhase` through a sine into 0 to 1: 0 gives 0.5, 0.25 gives 1 and 0.75 gives 0.
float LfoPanel::blink() const noexcept
{
    return 0.5f + 0.5f * std::sin (juce::MathConstants<float>::twoPi * pulsePhase);
}

// The rate marker sits at `lfoRateIndex / rateSteps` across the plot; the depth marker goes from
// `band + margin` at depth 0 down by `depthSpan` at depth 1, where the band counts only when
// `rules.depthBelowTitleBand` is set.
LfoPanel::MarkerLayout LfoPanel::insetMarkers() const noexcept
{
    const auto area = plot();
    const float band = rules.depthBelowTitleBand ? vh (1.0f) : 0.0f;
    const float depthSpan = (static_cast<float> (getHeight()) - 2.0f * margin - band) * rules.depthSpanScale;
    return { accentBright,
             area.xAt (lfoRateIndex / static_cast<float> (rules.rateSteps)),
             band + margin + lfoDepth * depthSpan,
             true, true, true, true, outerInset };
}

// Same positions as the inset layout, but the rate triangles go to the panel edges, the depth
// triangles show only on hover and the depth line spans the full width.
LfoPanel::MarkerLayout LfoPanel::edgeMarkers() const noexcept
{
    auto layout = insetMarkers();
    layout.insetRateTriangles = false;
    layout.depthTrianglesAlways = false;
    layout.depthLineInset = 0.0f;
    return layout;
}

// Keeps the inset depth line and the always-shown depth triangles, moves the rate triangles to the
// edges and takes the caller's colour.
LfoPanel::MarkerLayout LfoPanel::ringMarkers (juce::Colour colour) const noexcept
{
    auto layout = insetMarkers();
    layout.colour = colour;
    layout.insetRateTriangles = false;
    return layout;
}

void LfoPanel::strokeCurve (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float k) const
{
    // Stroking costs the same wherever the clip is: a line wholly outside it is not stroked.
    const float reach = stroke (k) + 1.0f;
    if (! g.clipRegionIntersects (path.getBounds().expanded (reach).getSmallestIntegerContainer()))
        return;
    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (stroke (k), juce::PathStrokeType::beveled, juce::PathStrokeType::square));
}

void LfoPanel::outlineCircle (juce::Graphics& g, juce::Point<float> centre, float radius, float thickness)
{
    juce::Path ring;
    addRing (ring, centre, radius, thickness);
    g.fillPath (ring);
}

void LfoPanel::fillDisc (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    g.fillEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
}

// Point i lies at x = i / (n - 1) across the plot, so n must be at least 2 and `fractionsFromTop`
// must hold n values.
juce::Path LfoPanel::plotPath (const float* fractionsFromTop, int n) const
{
    const auto area = plot();
    return polyline (n, [&] (int i) {
        return juce::Point<float> (area.xAt (static_cast<float> (i) / static_cast<float> (n - 1)), area.yAt (fractionsFromTop[i]));
    });
}

void LfoPanel::drawMarkers (juce::Graphics& g, const MarkerLayout& m) const
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    const float line = stroke (2.0f);
    const float rx = m.rateX;
    const float dy = m.depthY;
    const float hw = triangleHalfWidth;
    g.setColour (m.colour);

    // Hovering adds a full-height rate line and a depth line inset by `depthLineInset` at each
    // side.
    if (hovered && m.rateLine)
        g.drawLine (rx, 0.0f, rx, h, line);
    if (hovered && m.depthMarkers)
        g.drawLine (m.depthLineInset, dy, w - m.depthLineInset, dy, line);

    if (m.insetRateTriangles)
    {
        const auto area = plot();
        // The top triangle points down at 0.6 of the space above the plot; the bottom one points
        // up from 0.4 of the way below it. With area.top = 34, area.bottom = 170 and h = 200, the
        // apexes are at 20.4 and 182 and the bases at 10.4 and 192.
        const float top = 0.6f * area.top;
        const float bottom = area.bottom() + 0.4f * (h - area.bottom());
        fillTriangle (g, { rx, top }, { rx - hw, top - triangleLength }, { rx + hw, top - triangleLength });
        fillTriangle (g, { rx, bottom }, { rx - hw, bottom + triangleLength }, { rx + hw, bottom + triangleLength });
    }
    else
    {
        // Apexes sit at `margin` from the top and bottom edges, with bases at `outerInset`.
        fillTriangle (g, { rx, margin }, { rx - hw, outerInset }, { rx + hw, outerInset });
        fillTriangle (g, { rx, h - margin }, { rx - hw, h - outerInset }, { rx + hw, h - outerInset });
    }

    if (m.depthMarkers && (m.depthTrianglesAlways || hovered))
    {
        fillTriangle (g, { margin, dy }, { outerInset, dy - hw }, { outerInset, dy + hw });
        fillTriangle (g, { w - margin, dy }, { w - outerInset, dy - hw }, { w - outerInset, dy + hw });
    }
}

// The layer painter fills the plate, then the grid, then the caller's still drawing, in that order
// so the still lies over the grid; the key passed with it joins the grid colour and `stillKey`.
void LfoPanel::drawBackdrop (juce::Graphics& g, const juce::String& stillKey,
                             const std::function<void (juce::Graphics&)>& paintStill) const
{
    // An opaque plate under everything keeps the panel readable over any background frame.
    backdrop.draw (g, getLocalBounds(), gridColour.toString() + " " + stillKey, [&] (juce::Graphics& layer) {
        layer.setColour (panelPlate);
        layer.fillRect (getLocalBounds());
        drawTenByTenGrid (layer, static_cast<float> (getWidth()), static_cast<float> (getHeight()), gridColour);
        if (paintStill)
            paintStill (layer);
    });
}

void LfoPanel::drawBorder (juce::Graphics& g) const
{
    // Four whole-pixel rectangles, each filled straight through the clip: drawn as one outline
    // they would become an edge table as tall as the panel first. The same pixels.
    g.setColour (borderColour);
    auto inner = getLocalBounds();
    // Truncated to whole pixels and never below 1.
    const int t = static_cast<int> (std::max (stroke (6.0f), 1.0f));
    // Top and bottom take the full width first, so the left and right strips cover only what
    // remains and no corner is filled twice: a 100×80 panel with t = 3 gives two 100×3 strips and
    // two 3×74 strips.
    g.fillRect (inner.removeFromTop (t));
    g.fillRect (inner.removeFromBottom (t));
    g.fillRect (inner.removeFromLeft (t));
    g.fillRect (inner.removeFromRight (t));
}

void LfoPanel::drawPhaseBar (juce::Graphics& g, float sideInset) const
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    const float thickness = stroke (6.0f);
    // The bar lies `8 * stroke (1)` above the bottom edge; its lit part is `lfoPhaseOffset` of its
    // width, so 0.25 on a 200 px bar lights 50 px.
    const juce::Rectangle<float> bar (sideInset, h - 8.0f * stroke (1.0f) - thickness, w - 2.0f * sideInset, thickness);
    g.setColour (bgRaised);
    g.fillRect (bar);
    g.setColour (accentBright);
    g.fillRect (bar.withWidth (bar.getWidth() * lfoPhaseOffset));
}

void LfoPanel::drawPhaseDial (juce::Graphics& g) const
{
    const float a = stroke (1.0f);
    const float r = 16.0f * a;
    const float inset = 14.0f * a;
    // A dial of radius 16 units in the top-right corner, inset 14 units from the top and right
    // edges.
    const juce::Rectangle<float> dial (static_cast<float> (getWidth()) - inset - 2.0f * r, inset, 2.0f * r, 2.0f * r);

    // The whole disc pulses between alpha 0.3 and 1; the pie from 12 o'clock clockwise through the
    // phase offset is then covered in `bgRaised`, so the lit part shows the rest of the turn.
    g.setColour (accentBright.withAlpha (0.3f + 0.7f * blink()));
    g.fillEllipse (dial);
    juce::Path pie;
    pie.addPieSegment (dial, 0.0f, juce::MathConstants<float>::twoPi * lfoPhaseOffset, 0.0f);
    g.setColour (bgRaised);
    g.fillPath (pie);
    g.setColour (bgRaised.brighter (0.3f));
    g.drawEllipse (dial, stroke (1.5f));
}

void LfoPanel::drawShapeOverlay (juce::Graphics& g) const
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    const float m = 6.0f * stroke (1.0f);
    const float p = blink();

    const auto curve = polyline (previewPoints, [&] (int i) {
        const float t = static_cast<float> (i) / (previewPoints - 1);
        const float v = lfoWaveform (t, lfoShape, 0.0f, previewEdge);
        // A waveform value of 1 lands at the top margin and 0 at the bottom, across the panel
        // inset by m on every side.
        return juce::Point<float> (m + t * (w - 2.0f * m), m + (1.0f - v) * (h - 2.0f * m));
    });

    // The fill closes the curve down to the bottom margin; its alpha pulses from 0.05 to 0.2 and
    // the stroke's from 0.5 to 1.
    auto fill = curve;
    fill.lineTo (w - m, h - m);
    fill.lineTo (m, h - m);
    fill.closeSubPath();
    g.setColour (accentBright.withAlpha (0.05f + 0.15f * p));
    g.fillPath (fill);

    strokeCurve (g, curve, accentBright.withAlpha (0.5f + 0.5f * p), 3.0f);
}

void LfoPanel::drawEditOverlays (juce::Graphics& g) const
{
    // Both overlays draw when both modes are on, with the shape preview over the phase controls.
    if (phaseEditMode)
    {
        drawPhaseBar (g, 12.0f * stroke (1.0f));
        drawPhaseDial (g);
    }
    if (shapeEditMode)
        drawShapeOverlay (g);
}

juce::String LfoPanel::rateText() const
{
    // Free mode shows the rate in hertz; otherwise the rules give the label for the step index.
    return lfoFree ? freeRateText (lfoRateHz) : rules.rateLabel (lfoRateIndex);
}

void LfoPanel::drawCaptionAndRate (juce::Graphics& g, bool withCaption, float rateAlpha) const
{
    const int w = getWidth();
    const int h = getHeight();
    const juce::Rectangle<int> band (0, h - textBandOffset, w, textBandHeight);
    const auto rate = rateText();
    // Everything the text painter reads goes into the key: size, `vw (1)`, the caption only when
    // shown, the rate text and its alpha.
    const auto key = juce::String (w) + "x" + juce::String (h) + " " + juce::String (vw (1.0f)) + " "
                     + (withCaption ? caption : juce::String()) + "|" + rate + "|" + juce::String (rateAlpha);

    textLayer.draw (g, band, key, [&] (juce::Graphics& layer) {
        layer.setFont (displayFont (textHeightShare * static_cast<float> (h)).boldened());
        const float halo = textHaloShare * static_cast<float> (h);
        // The caption takes the left half from `vw (1.25)` in; the rate text is right-aligned,
        // ending `vh (1) + 4` px short of the right edge.
        if (withCaption && caption.isNotEmpty())
            drawHaloedText (layer, caption, { static_cast<int> (vw (1.25f)), band.getY(), w / 2, textBandHeight },
                            juce::Justification::bottomLeft, textBright.withAlpha (captionAlpha), halo);
        drawHaloedText (layer, rate, { 0, band.getY(), w - static_cast<int> (vh (1.0f)) - 4, textBandHeight },
                        juce::Justification::bottomRight, textBright.withAlpha (rateAlpha), halo);
    });
}
