#pragma once

#include "ui/visualizers/AnimatedLfoPanel.h"

// Five travelling waves that spread apart as the flanger sweeps, and the control
// surface of the flanger LFO.
class FlangerVisualizer : public SweepPanel
{
public:
    FlangerVisualizer() = default;
    ~FlangerVisualizer() override = default;

    bool advance (double seconds) override;
    float getTravelPhase() const noexcept { return travelPhase; }
    float getSweepPhase() const noexcept { return sweepPhase; }

    void paint (juce::Graphics& g) override;

private:
    float travelPhase = 0.0f;
    float sweepPhase = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FlangerVisualizer)
};
