#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>

// Limits the slope of the first two channels to a fixed number of full-scale units per second
// (whatever the running rate) and blends the limited signal in by slew (0..1). The state
// follows the signal even at slew 0, so raising the slew never jumps.
void limitSlew (juce::dsp::AudioBlock<float> block, float slew, double runningRate, std::array<float, 2>& state) noexcept;
