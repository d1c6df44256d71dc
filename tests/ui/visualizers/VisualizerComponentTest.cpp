#include "ui/visualizers/VisualizerComponent.h"
#include "ui/controls/ControlPainting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
TEST (VisualizerComponent, SetCurveGrowsTheListsAndBoundsItsInput)
{
    VisualizerComponent scope;
    const std::vector<float> values (5000, 0.5f);

    scope.setCurve (3, values.data(), 2);
    const auto& curves = scope.getCurves();
    EXPECT_EQ (curves.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (curves.length (i), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (curves.colour (i), juce::Colours::white);

    scope.setCurve (0, values.data(), 5000);
    EXPECT_EQ (curves.length (0), 2048);
    scope.setCurve (1, values.data(), 1);
    EXPECT_EQ (curves.length (1), 1);
    scope.setCurve (2, nullptr, 50);
    EXPECT_EQ (curves.length (2), 0);
    scope.setCurve (-1, values.data(), 10);
    scope.setCurveColour (-2, juce::Colours::red);
    EXPECT_EQ (curves.size(), 4);

    scope.setCurveColour (6, juce::Colours::red);
    EXPECT_EQ (curves.colour (5), juce::Colours::white);
    EXPECT_EQ (curves.colour (6), juce::Colours::red);

    scope.showTestPattern();
    EXPECT_EQ (curves.size(), 2);
    EXPECT_EQ (curves.length (1), 2048);
    EXPECT_EQ (curves.colour (1), juce::Colours::cyan);
}

TEST (VisualizerComponent, PointPlacement)
{
    struct Case { float v; int j, n; float w, h; bool swapped; float x, y; };
    const Case cases[] {
        { 1.0f, 0, 2, 100.0f, 50.0f, false, 0.0f, 5.0f },      // v = 1 at 10 % from the top
        { 0.0f, 1, 2, 100.0f, 50.0f, false, 99.0f, 45.0f },    // v = 0 at 10 % from the bottom
        { -0.2f, 0, 2, 100.0f, 50.0f, false, 0.0f, 50.0f },    // clamped to the edge
        { 1.2f, 0, 2, 100.0f, 50.0f, false, 0.0f, 0.0f },
        { 0.5f, 10, 21, 40.0f, 800.0f, true, 20.0f, 10.0f / 20.0f * 39.0f / 40.0f * 800.0f },
        { 1.0f, 20, 21, 40.0f, 800.0f, true, 4.0f, 39.0f / 40.0f * 800.0f },
        // A NaN sample sits on the centre line, infinities at the edges.
        { std::numeric_limits<float>::quiet_NaN(), 0, 2, 100.0f, 50.0f, false, 0.0f, 25.0f },
        { std::numeric_limits<float>::quiet_NaN(), 0, 2, 40.0f, 800.0f, true, 20.0f, 0.0f },
        { std::numeric_limits<float>::infinity(), 0, 2, 100.0f, 50.0f, false, 0.0f, 0.0f },
        { -std::numeric_limits<float>::infinity(), 0, 2, 100.0f, 50.0f, false, 0.0f, 50.0f },
    };
    for (const auto& c : cases)
    {
        const auto p = VisualizerComponent::curvePoint (c.v, c.j, c.n, c.w, c.h, c.swapped);
        EXPECT_NEAR (p.x, c.x, 1.0e-4f);
        EXPECT_NEAR (p.y, c.y, 1.0e-3f);
    }
}
// The trace is one span per pixel step along the samples, however many samples there are: a
// level line sits at its value, thickness across; a jump between two samples stays joined.
TEST (VisualizerComponent, TraceSpansCoverTheLineOncePerPixelStep)
{
    constexpr float w = 40.0f, h = 400.0f, thickness = 4.0f;
    const std::vector<float> level (2048, 0.5f);
    const auto flat = VisualizerComponent::traceSpans (level, w, h, true, thickness);
    // Samples run down to (w - 1) / w of the height, as the points do: rows 0 to 390.
    EXPECT_EQ (flat.getNumRectangles(), 391);
    for (const auto& span : flat)
    {
        EXPECT_FLOAT_EQ (span.getCentreX(), 20.0f);
        EXPECT_FLOAT_EQ (span.getWidth(), thickness);
        EXPECT_FLOAT_EQ (span.getHeight(), 1.0f);
    }

    // A jump from 0 (90 % down) to 1 (10 % down) between two neighbouring samples, within one
    // pixel step: that step's span runs the whole way.
    std::vector<float> jump (2048, 0.0f);
    std::fill (jump.begin() + 1024, jump.end(), 1.0f);
    const auto joined = VisualizerComponent::traceSpans (jump, 300.0f, 100.0f, false, thickness);
    EXPECT_EQ (joined.getNumRectangles(), 300);
    int fullHeight = 0;
    for (const auto& span : joined)
        if (span.getY() == 10.0f - thickness / 2.0f && span.getBottom() == 90.0f + thickness / 2.0f)
            ++fullHeight;
    EXPECT_EQ (fullHeight, 1);

    EXPECT_TRUE (VisualizerComponent::traceSpans ({ 0.5f }, w, h, true, thickness).isEmpty());
}

// A scope squeezed to nothing draws nothing (both axis mappings divide by the size), and a
// NaN among the samples leaves the rest of the trace where it belongs.
TEST (VisualizerComponent, EmptySizesAndNanSamplesAreHarmless)
{
    VisualizerComponent scope;
    scope.setShowBorder (false);
    scope.setShowGrid (false);
    scope.setSwapAxes (true);
    std::vector<float> samples (64, 0.9f);
    samples[20] = std::numeric_limits<float>::quiet_NaN();
    scope.setCurve (0, samples.data(), static_cast<int> (samples.size()));

    juce::Image image (juce::Image::ARGB, 40, 400, true);
    for (const auto& [w, h] : { std::pair { 0, 400 }, std::pair { 40, 0 }, std::pair { 0, 0 } })
    {
        scope.setSize (w, h);
        juce::Graphics g (image);
        scope.paint (g);
    }
    for (int y = 0; y < 400; ++y)
        EXPECT_EQ (image.getPixelAt (20, y).getAlpha(), 0) << y;

    scope.setSize (40, 400);
    juce::Graphics g (image);
    scope.paint (g);
    // Value 0.9 sits at x = (0.1 * 0.8 + 0.1) * 40 = 7.2; the last stretch, long after the NaN, still does.
    EXPECT_GT (image.getPixelAt (7, 380).getAlpha(), 100);
}
} // namespace

namespace
{
// The scope as the window shows it: a line moved by a new block of samples repaints only the
// band it was and is in, and what that repaint leaves is the new line; a silent signal's flat
// line, given again with another number of samples, repaints nothing.
TEST (VisualizerComponent, AMovedLineRepaintsWhereItWasAndIsAndLeavesNoTrail)
{
    VisualizerComponent scope;
    scope.setSwapAxes (true);
    scope.setShowGrid (false);
    scope.setShowBorder (false);
    scope.setSize (128, 400);
    const auto wave = [] (float centre, float swing, int n) {
        std::vector<float> values (static_cast<size_t> (n));
        for (int i = 0; i < n; ++i)
            values[static_cast<size_t> (i)] = centre + swing * std::sin (0.05f * static_cast<float> (i));
        return values;
    };
    const auto first = wave (0.3f, 0.1f, 800), second = wave (0.35f, 0.1f, 800);
    scope.setCurve (0, first.data(), 800);
    const auto before = controltest::paint (scope, juce::Colours::black);

    int area = 0;
    const auto after = controltest::repaintedAfter (scope, juce::Colours::black, before,
                                                    [&] { scope.setCurve (0, second.data(), 800); }, area);
    EXPECT_GT (area, 0);
    EXPECT_LT (area, 128 * 400 / 2) << "the band of the values, not the whole scope";
    EXPECT_LE (controltest::largestDifference (after, controltest::paint (scope, juce::Colours::black)), controltest::clipRounding);

    const std::vector<float> silence (1024, 0.5f);
    scope.setCurve (0, silence.data(), 512);
    controltest::repaintedAfter (scope, juce::Colours::black, before, [&] { scope.setCurve (0, silence.data(), 1024); }, area);
    EXPECT_EQ (area, 0);
}
} // namespace
