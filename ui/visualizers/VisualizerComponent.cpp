#include "ui/visualizers/VisualizerComponent.h"

#include "ui/controls/Units.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int gridDivisions = 10;
constexpr float valueSpan = 0.8f;
constexpr float valueInset = 0.1f;
constexpr int testPatternLength = 2048;
} // namespace

void VisualizerComponent::setCurve (int index, const float* values, int count)
{
    curves.set (index, values, count);
    repaint();
}

void VisualizerComponent::setCurveColour (int index, juce::Colour colour)
{
    curves.setColour (index, colour);
    repaint();
}

void VisualizerComponent::setBorderColour (juce::Colour colour)
{
    borderColour = colour;
    repaint();
}

void VisualizerComponent::setSwapAxes (bool shouldSwap)
{
    swapAxes = shouldSwap;
    repaint();
}

void VisualizerComponent::setShowGrid (bool shouldShow)
{
    showGrid = shouldShow;
    repaint();
}

void VisualizerComponent::setShowBorder (bool shouldShow)
{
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

    if (showGrid && getWidth() > 0 && getHeight() > 0)
    {
        g.setColour (gridColour);
        for (int i = 1; i < gridDivisions; ++i)
        {
            const float fx = static_cast<float> (i) * w / gridDivisions;
            const float fy = static_cast<float> (i) * h / gridDivisions;
            g.drawLine (fx, 0.0f, fx, h, 1.0f);
            g.drawLine (0.0f, fy, w, fy, 1.0f);
        }
    }

    for (int i = 0; i < curves.size(); ++i)
    {
        const auto& values = curves.curve (i);
        const int n = static_cast<int> (values.size());
        if (n < 2)
            continue;

        juce::Path path;
        for (int j = 0; j < n; ++j)
        {
            const auto p = curvePoint (values[static_cast<size_t> (j)], j, n, w, h, swapAxes);
            if (j == 0)
                path.startNewSubPath (p);
            else
                path.lineTo (p);
        }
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
