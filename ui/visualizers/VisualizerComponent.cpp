#include "ui/visualizers/VisualizerComponent.h"

#include "ui/controls/Units.h"
#include "ui/visualizers/Grid.h"
#include "ui/visualizers/Polyline.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float valueSpan = 0.8f;
constexpr float valueInset = 0.1f;
constexpr float centreValue = 0.5f;
constexpr int testPatternLength = 2048;
} // namespace

void VisualizerComponent::setCurve (int index, const float* values, int count)
{
    if (curves.set (index, values, count))
        repaint();
}

void VisualizerComponent::setCurveColour (int index, juce::Colour colour)
{
    if (curves.setColour (index, colour))
        repaint();
}

void VisualizerComponent::setBorderColour (juce::Colour colour)
{
    if (borderColour == colour)
        return;
    borderColour = colour;
    repaint();
}

void VisualizerComponent::setSwapAxes (bool shouldSwap)
{
    if (swapAxes == shouldSwap)
        return;
    swapAxes = shouldSwap;
    repaint();
}

void VisualizerComponent::setShowGrid (bool shouldShow)
{
    if (showGrid == shouldShow)
        return;
    showGrid = shouldShow;
    repaint();
}

void VisualizerComponent::setShowBorder (bool shouldShow)
{
    if (showBorder == shouldShow)
        return;
    showBorder = shouldShow;
    repaint();
}

void VisualizerComponent::clearCurves()
{
    curves.clear();
    repaint();
}

void VisualizerComponent::showTestPattern()
{
    clearCurves();
    std::vector<float> sine (testPatternLength), cosine (testPatternLength);
    for (int i = 0; i < testPatternLength; ++i)
    {
        const auto angle = juce::MathConstants<float>::twoPi * static_cast<float> (i) / (testPatternLength - 1);
        sine[static_cast<size_t> (i)] = std::sin (angle) * 0.5f + 0.5f;
        cosine[static_cast<size_t> (i)] = std::cos (angle) * 0.5f + 0.5f;
    }
    setCurve (0, sine.data(), testPatternLength);
    setCurve (1, cosine.data(), testPatternLength);
    setCurveColour (0, juce::Colours::white);
    setCurveColour (1, juce::Colours::cyan);
}

juce::Point<float> VisualizerComponent::curvePoint (float v, int j, int n, float width, float height, bool swapped) noexcept
{
    // A NaN sample sits on the centre line; infinities clamp to the edges like any large value.
    if (std::isnan (v))
        v = centreValue;
    const float a = std::clamp ((1.0f - v) * valueSpan * height + valueInset * height, 0.0f, height);
    const float b = static_cast<float> (j) / static_cast<float> (n - 1) * (width - 1.0f);
    if (swapped)
        return { a / height * width, b / width * height };
    return { b, a };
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

    for (int i = 0; i < curves.size(); ++i)
    {
        const auto& values = curves.curve (i);
        const int n = static_cast<int> (values.size());
        if (n < 2)
            continue;

        const auto path = polyline (n, [&] (int j) { return curvePoint (values[static_cast<size_t> (j)], j, n, w, h, swapAxes); });
        g.setColour (curves.colour (i));
        g.strokePath (path, juce::PathStrokeType (strokeWidth (h, 1.0f), juce::PathStrokeType::curved,
                                                  juce::PathStrokeType::square));
    }

    if (showBorder)
    {
        g.setColour (borderColour);
        g.drawRect (getLocalBounds(), static_cast<int> (strokeWidth (h, 1.0f)));
    }
}
