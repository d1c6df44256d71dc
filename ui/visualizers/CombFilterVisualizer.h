#pragma once

#include "ui/visualizers/AnimatedLfoPanel.h"

// The comb filter's response across 20 Hz..20 kHz, static and as the LFO moves it,
// and the control surface of the comb LFO.
class CombFilterVisualizer : public AnimatedLfoPanel
{
public:
    CombFilterVisualizer();
    ~CombFilterVisualizer() override = default;

    void setFeedback (float newFeedback);
    void setFrequency (float position);
    void setCurveColour (juce::Colour colour);

    // Feedback and knob position after the LFO at its current phase (the phase offset applied).
    struct Settings
    {
        float feedback, position;
    };
    Settings modulatedSettings() const noexcept;

    void paint (juce::Graphics& g) override;

protected:
    bool picturesLfoPhase() const noexcept override;
    void lfoPhaseMoved() override;
    int movingLineCount() const override { return 1; }
    TraceFootprint movingLine (int slot) const override;

private:
    juce::Path movedCurve() const;

    float feedback = 0.0f;
    float frequencyPosition = 0.0f;
    juce::Colour curveColour = juce::Colours::white;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CombFilterVisualizer)
};
