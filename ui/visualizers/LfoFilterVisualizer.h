#pragma once

#include "ui/visualizers/CurveSet.h"
#include "ui/visualizers/LfoPanel.h"

#include <vector>

// The general LFO panel: free curves, modulation-range curves, a stylised filter
// response moved by the LFO, and a pair of mode icons.
class LfoFilterVisualizer : public LfoPanel
{
public:
    LfoFilterVisualizer();
    ~LfoFilterVisualizer() override = default;

    // Curve index becomes a copy of the count values (at most 2048); a negative index is
    // ignored and null data leaves the curve empty.
    void setCurve (int index, const float* values, int count);
    void setCurveColour (int index, juce::Colour colour);
    void clearCurves();
    void setModulationCurves (const std::vector<float>& lower, const std::vector<float>& upper);
    void clearModulationCurves();
    // Non-finite values are ignored; the frequency axis clamps any cut-off to its range.
    void setCutoff (float hz);
    void setResonance (float newResonance);
    void setHighPass (bool isHighPass);
    void setShowFilterResponse (bool shouldShow);
    void setResponseColour (juce::Colour colour);
    void setModeIcons (const juce::Image& sun, const juce::Image& moon);
    void setModeIconBlend (float blend);
    void setModeIconsVisible (bool shouldShow);

    const CurveSet& getCurves() const noexcept { return curves; }

    // Cut-off and resonance after the LFO at its current phase plus offset.
    struct Response
    {
        float cutoffHz, resonance;
    };
    Response modulatedResponse() const noexcept;

    // A free curve through a width x height panel: values beyond 0..1 reach at most one area
    // height outside it, and a non-finite value leaves a gap.
    static juce::Path freeCurvePath (const std::vector<float>& values, float width, float height);

    void paint (juce::Graphics& g) override;

protected:
    bool picturesLfoPhase() const noexcept override;
    void lfoPhaseMoved() override;
    int movingLineCount() const override;
    TraceFootprint movingLine (int slot) const override;

private:
    static juce::Colour rangeCurveColour();
    bool showsRangeCurves() const noexcept;
    juce::Path responsePath (float cutoff, float q) const;
    juce::Rectangle<int> modeIconBounds() const;
    int sunIconX() const;
    void drawFreeCurve (juce::Graphics& g, int slot, const std::vector<float>& values, juce::Colour colour, float weight) const;
    // The path of the free or range curve in a moving-line slot, built again only when its
    // values or the panel's size change: a tick asks for a moved curve's footprint and then paints
    // it, and a still curve is painted under every repaint of the panel.
    const juce::Path& curvePath (int slot, const std::vector<float>& values) const;
    void strokeResponse (juce::Graphics& g, float cutoff, float q, juce::Colour colour, float weight) const;
    juce::String stillResponseKey() const;
    void drawStillResponse (juce::Graphics& g) const;
    void drawRangeLines (juce::Graphics& g) const;
    void drawModeIcons (juce::Graphics& g) const;

    float cutoffHz = 20000.0f;
    float resonance = 0.7f;
    bool highPass = false;
    bool showFilterResponse = true;
    juce::Colour responseColour = juce::Colours::white;
    CurveSet curves;
    std::vector<float> modulationLower, modulationUpper;
    struct KeptPath
    {
        std::vector<float> values;
        float width = -1.0f, height = -1.0f;
        juce::Path path;
    };
    mutable std::vector<KeptPath> keptPaths;
    juce::Image sunIcon, moonIcon;
    mutable CachedLayer iconLayer;
    float modeIconBlend = 0.0f;
    bool modeIconsVisible = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoFilterVisualizer)
};
