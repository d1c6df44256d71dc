#pragma once

#include "ui/visualizers/LfoPanel.h"

#include <array>
#include <functional>

// A left and a right circle pushed apart by the stereo width and bristling with
// shimmering spikes for the noise, and the control surface of the noise LFO.
class StereoVisualizerComponent : public LfoPanel
{
public:
    static constexpr int spikes = 16;
    using SpikeLengths = std::array<float, spikes>;

    StereoVisualizerComponent();
    ~StereoVisualizerComponent() override = default;

    void setWidthAndNoise (float newWidth, float newNoise);
    void setBaseWidthAndNoise (float newWidth, float newNoise);
    void setAccentColours (juce::Colour left, juce::Colour right);
    // The clock, in seconds, the shimmer runs on; the millisecond counter by default.
    void setShimmerClock (std::function<double()> secondsNow);

    // Spike lengths (as shares of the circle radius per unit of noise) at a time in seconds:
    // a fixed random pattern under a shimmer of five sines.
    static SpikeLengths spikeLengths (double seconds);

    juce::Colour markerColour = juce::Colours::white;

    void paint (juce::Graphics& g) override;

private:
    void drawSpikes (juce::Graphics& g, juce::Point<float> centre, float radius, float amount,
                     const SpikeLengths& lengths, float thickness) const;

    float width = 0.0f;
    float noise = 0.0f;
    float baseWidth = 0.0f;
    float baseNoise = 0.0f;
    juce::Colour accentColours[2] { juce::Colours::white, juce::Colours::cyan };
    std::function<double()> shimmerClock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StereoVisualizerComponent)
};
