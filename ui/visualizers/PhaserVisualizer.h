#pragma once

#include "ui/visualizers/AnimatedLfoPanel.h"

// A ring of six notches turning with the phaser and its LFO, and the control surface
// of the phaser LFO.
class PhaserVisualizer : public SweepPanel
{
public:
    PhaserVisualizer() = default;
    ~PhaserVisualizer() override = default;

    // Spins the ring on by the given time and follows the LFO phase given since the last call.
    bool advance (double seconds) override;
    float getSpinPhase() const noexcept { return spinPhase; }
    float getLfoTravel() const noexcept { return lfoTravel; }
    // The ring's angle in radians: 0.4 of a turn per LFO cycle on top of its own spin.
    float ringRotation() const noexcept;

    void paint (juce::Graphics& g) override;

private:
    float spinPhase = 0.0f;
    float lfoTravel = 0.0f;
    float lastLfoPhase = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhaserVisualizer)
};
