#pragma once

#include "ui/visualizers/CurveSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <vector>

// Any number of curves of values 0..1 drawn as lines across the component; optionally
// turned by 90 degrees so the values run along x and the samples down the height.
class VisualizerComponent : public juce::Component
{
public:
    VisualizerComponent() = default;
    ~VisualizerComponent() override = default;

    // Setters repaint only when what they set changes.
    // Curve index becomes a copy of the first count values (at most 2048); a negative
    // index is ignored and null data leaves the curve empty. Only where the curve's line was
    // and is now is repainted, and nothing when the line stays where it was.
    void setCurve (int index, const float* values, int count);
    void setCurveColour (int index, juce::Colour colour);
    void setBorderColour (juce::Colour colour);
    void setSwapAxes (bool shouldSwap);
    void setShowGrid (bool shouldShow);
    void setShowBorder (bool shouldShow);
    void clearCurves();
    void showTestPattern();

    const CurveSet& getCurves() const noexcept { return curves; }

    // Where point j of an n-point curve with value v lands in a W x H display.
    static juce::Point<float> curvePoint (float v, int j, int n, float width, float height, bool swapped) noexcept;

    // The line through a curve's points, `thickness` across, as one span per pixel step along
    // the samples: each step covers the values the line passes through in it. However many
    // samples a curve holds, its line costs one rectangle per pixel of the display.
    static juce::RectangleList<float> traceSpans (const std::vector<float>& values, float width, float height,
                                                  bool swapped, float thickness);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Colour gridColour = juce::Colour (22, 22, 22).brighter (0.3f);

private:
    juce::RectangleList<float> spansOf (int index) const;
    // Everything else repaints the whole component and forgets where the lines were.
    void repaintAll();

    CurveSet curves;
    // Where each curve's line is drawn, as far as the setters know.
    std::vector<std::optional<juce::RectangleList<float>>> shownSpans;
    juce::Colour borderColour = juce::Colours::white;
    bool swapAxes = false;
    bool showGrid = true;
    bool showBorder = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VisualizerComponent)
};
