/*
 * Draws each curve of a CurveSet as a column of one-pixel rectangles, one per pixel step along the
 * samples, with an optional grid underneath and border on top. The spans come from spansOf, which
 * passes the stored values through traceSpans, which places each sample with curvePoint. setCurve
 * caches each curve's spans in shownSpans so it can repaint only the region its line left or
 * entered. Every other setter and resized clear that cache through repaintAll, and paint then
 * recomputes spans for any curve without a cached entry.
 */
#include "ui/visualizers/VisualizerComponent.h"

#include "ui/controls/RectangleFill.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/Grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// curvePoint keeps values inside the middle 80% of the height: value 1 lands 10% down and value 0
// lands 90% down; for h=100 and v=0.25, (0.75*0.8+0.1)*100 = 70.
constexpr float valueSpan = 0.8f;
constexpr float valueInset = 0.1f;
constexpr float centreValue = 0.5f;
constexpr int testPatternLength = 2048;
} // namespace

void VisualizerComponent::setCurve (int index, const float* values, int count)
{
    if (! curves.set (index, values, count))
        return;
    // Spans are computed only after curves.set has stored the values, since spansOf reads them
    // back from curves.
    auto spans = spansOf (index);
    // New slots start as empty optionals, which the check below treats as "position unknown".
    shownSpans.resize (std::max (shownSpans.size(), static_cast<size_t> (index + 1)));
    auto& shown = shownSpans[static_cast<size_t> (index)];
    // With no cached spans, either on first use or after repaintAll, there is no old region to
    // compare against, so the whole component repaints.
    if (! shown.has_value())
    {
        shown = std::move (spans);
        repaint();
        return;
    }
    // The samples of a silent signal change in number, not in the line they draw.
    if (spans.getNumRectangles() == shown->getNumRectangles()
        && std::equal (spans.begin(), spans.end(), shown->begin()))
        return;
    // Antialiased edges reach into the next pixel.
    const auto moved = spans.getBounds().getUnion (shown->getBounds()).getSmallestIntegerContainer().expanded (1);
    // The cache is replaced before repaint so paint draws the new spans rather than recomputing
    // them.
    shown = std::move (spans);
    repaint (moved);
}

void VisualizerComponent::repaintAll()
{
    // Emptying the cache makes paint recompute every curve and makes the next setCurve repaint
    // fully.
    shownSpans.clear();
    repaint();
}

void VisualizerComponent::setCurveColour (int index, juce::Colour colour)
{
    if (curves.setColour (index, colour))
        repaintAll();
}

void VisualizerComponent::setBorderColour (juce::Colour colour)
{
    if (borderColour == colour)
        return;
    borderColour = colour;
    repaintAll();
}

void VisualizerComponent::setSwapAxes (bool shouldSwap)
{
    if (swapAxes == shouldSwap)
        return;
    swapAxes = shouldSwap;
    repaintAll();
}

void VisualizerComponent::setShowGrid (bool shouldShow)
{
    if (showGrid == shouldShow)
        return;
    showGrid = shouldShow;
    repaintAll();
}

void VisualizerComponent::setShowBorder (bool shouldShow)
{
    if (showBorder == shouldShow)
        return;
    showBorder = shouldShow;
    repaintAll();
}

void VisualizerComponent::clearCurves()
{
    curves.clear();
    repaintAll();
}

// A new size moves every span, so the cached ones no longer match.
void VisualizerComponent::resized() { repaintAll(); }

void VisualizerComponent::showTestPattern()
{
    clearCurves();
    std::vector<float> sine (testPatternLength), cosine (testPatternLength);
    for (int i = 0; i < testPatternLength; ++i)
    {
        // Dividing by length-1 puts the last sample at exactly 2π, so each curve covers one full
        // period scaled into 0..1.
        const auto angle = juce::MathConstants<float>::twoPi * static_cast<float> (i) / (testPatternLength - 1);
        sine[static_cast<size_t> (i)] = std::sin (angle) * 0.5f + 0.5f;
        cosine[static_cast<size_t> (i)] = std::cos (angle) * 0.5f + 0.5f;
    }
    setCurve (0, sine.data(), testPatternLength);
    setCurve (1, cosine.data(), testPatternLength);
    // setCurveColour clears the cache through repaintAll, so the spans cached by the two setCurve
    // calls are dropped.
    setCurveColour (0, juce::Colours::white);
    setCurveColour (1, juce::Colours::cyan);
}

juce::Point<float> VisualizerComponent::curvePoint (float v, int j, int n, float width, float height, bool swapped) noexcept
{
    // A NaN sample sits on the centre line; infinities clamp to the edges like any large value.
    if (std::isnan (v))
        v = centreValue;
    const float a = std::clamp ((1.0f - v) * valueSpan * height + valueInset * height, 0.0f, height);
    // Sample j runs from 0 to width-1; for n=3 and width=101, j=1 gives 50. When swapped, both
    // coordinates are rescaled so values run along x and samples down the height.
    const float b = static_cast<float> (j) / static_cast<float> (n - 1) * (width - 1.0f);
    if (swapped)
        return { a / height * width, b / width * height };
    return { b, a };
}

juce::RectangleList<float> VisualizerComponent::traceSpans (const std::vector<float>& values, float width, float height,
                                                           bool swapped, float thickness)
{
    juce::RectangleList<float> spans;
    const int n = static_cast<int> (values.size());
    // One step per pixel along the sample axis, counted on height when swapped.
    const int steps = static_cast<int> (std::ceil (swapped ? height : width));
    if (n < 2 || steps <= 0)
        return spans;

    // Along: the samples' axis; across: the values' axis.
    struct Range
    {
        // Starting with lo above hi marks a step that no segment reached; the output loop skips
        // such steps.
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    };
    std::vector<Range> ranges (static_cast<size_t> (steps));
    const auto at = [&] (int j) {
        const auto p = curvePoint (values[static_cast<size_t> (j)], j, n, width, height, swapped);
        // Swapping back means x is always along the samples and y always across, whatever the
        // orientation.
        return swapped ? juce::Point<float> (p.y, p.x) : p;
    };
    auto from = at (0);
    for (int j = 1; j < n; ++j)
    {
        const auto to = at (j);
        const float length = to.x - from.x;
        // A segment covers the pixel steps from floor(from.x) to floor(to.x), clipped to the
        // display.
        const int last = std::min (static_cast<int> (to.x), steps - 1);
        for (int step = std::max (static_cast<int> (from.x), 0); step <= last; ++step)
        {
            const auto acrossAt = [&] (float along) {
                // t is clamped so steps that start before the segment, or end after it, take the
                // segment's end values. A zero-length segment takes from.y. For from.x=2.5 and
                // to.x=4.5, step 3 gives t=0.25 and step 4 gives t=0.75.
                const float t = length > 0.0f ? std::clamp ((along - from.x) / length, 0.0f, 1.0f) : 0.0f;
                return from.y + (to.y - from.y) * t;
            };
            const float a = acrossAt (static_cast<float> (step));
            const float b = acrossAt (static_cast<float> (step + 1));
            auto& range = ranges[static_cast<size_t> (step)];
            // Each step accumulates a range over every segment that crosses it.
            range.lo = std::min ({ range.lo, a, b });
            range.hi = std::max ({ range.hi, a, b });
        }
        from = to;
    }

    spans.ensureStorageAllocated (steps);
    const float half = 0.5f * thickness;
    for (int step = 0; step < steps; ++step)
    {
        const auto& range = ranges[static_cast<size_t> (step)];
        if (range.lo > range.hi)
            continue;
        const auto along = static_cast<float> (step);
        // Half the thickness is added on each side, so a flat line yields a span exactly thickness
        // wide.
        const float across = range.lo - half;
        const float extent = range.hi - range.lo + thickness;
        spans.addWithoutMerging (swapped ? juce::Rectangle<float> (across, along, extent, 1.0f)
                                         : juce::Rectangle<float> (along, across, 1.0f, extent));
    }
    return spans;
}

juce::RectangleList<float> VisualizerComponent::spansOf (int index) const
{
    const auto h = static_cast<float> (getHeight());
    return traceSpans (curves.curve (index), static_cast<float> (getWidth()), h, swapAxes, strokeWidth (h, 1.0f));
}

void VisualizerComponent::paint (juce::Graphics& g)
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    // Both mappings divide by the size.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    if (showGrid)
        drawTenByTenGrid (g, w, h, gridColour);

    // A curve without a cached entry has its spans recomputed on every paint.
    for (int i = 0; i < curves.size(); ++i)
    {
        g.setColour (curves.colour (i));
        // One fill per span, each as a lone rectangle: a list of them would first become an
        // edge table as wide as the list is long.
        // Spans the setters keep are drawn where they lie, not copied.
        if (static_cast<size_t> (i) < shownSpans.size() && shownSpans[static_cast<size_t> (i)].has_value())
            fillRectangles (g, *shownSpans[static_cast<size_t> (i)]);
        else
            fillRectangles (g, spansOf (i));
    }

    if (showBorder)
    {
        g.setColour (borderColour);
        // The border width is truncated to whole pixels.
        g.drawRect (getLocalBounds(), static_cast<int> (strokeWidth (h, 1.0f)));
    }
}
