#pragma once

#include "ui/visualizers/LfoPanel.h"

// Five travelling waves that spread apart as the flanger sweeps, and the control
// surface of the flanger LFO.
class FlangerVisualizer : public LfoPanel, private juce::Timer
{
public:
    FlangerVisualizer();
    ~FlangerVisualizer() override;

    void setDepth (float newDepth);
    void setRate (float hz);
    void setTraceColour (juce::Colour colour);

    // Moves the waves on by the given time; the 40 Hz timer calls it with its interval.
    void advance (double seconds);
    float getTravelPhase() const noexcept { return travelPhase; }
    float getSweepPhase() const noexcept { return sweepPhase; }

    void paint (juce::Graphics& g) override;

private:
    void timerCallback() override;

    float depth = 0.0f;
    float rateHz = 0.5f;
    float travelPhase = 0.0f;
    float sweepPhase = 0.0f;
    juce::Colour traceColour = juce::Colours::white;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FlangerVisualizer)
};
