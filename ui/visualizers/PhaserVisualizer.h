#pragma once

#include "ui/visualizers/LfoPanel.h"

// A ring of six notches turning with the phaser and its LFO, and the control surface
// of the phaser LFO.
class PhaserVisualizer : public LfoPanel, private juce::Timer
{
public:
    PhaserVisualizer();
    ~PhaserVisualizer() override;

    void setDepth (float newDepth);
    void setRate (float hz);
    void setTraceColour (juce::Colour colour);

    // Spins the ring on by the given time and follows the LFO phase given since the last
    // call; the 40 Hz timer calls it with its interval.
    void advance (double seconds);
    float getSpinPhase() const noexcept { return spinPhase; }
    float getLfoTravel() const noexcept { return lfoTravel; }
    // The ring's angle in radians: 0.4 of a turn per LFO cycle on top of its own spin.
    float ringRotation() const noexcept;

    void paint (juce::Graphics& g) override;

private:
    void timerCallback() override;

    float depth = 0.0f;
    float rateHz = 0.5f;
    float spinPhase = 0.0f;
    float lfoTravel = 0.0f;
    float lastLfoPhase = 0.0f;
    juce::Colour traceColour = juce::Colours::white;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhaserVisualizer)
};
