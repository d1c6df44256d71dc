#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/dsp/AutoGainState.h"

// The output section's kernels. Each works on every channel of the buffer it is given.
// Moves the gain towards input level / output level (rising in 100 ms, falling in 5 ms),
// kept within 0.25..4 and 1 / peak, scaled by the state's fade-in.
void applyAutoGain (juce::AudioBuffer<float>&, AutoGainState&, double rate, float rms, float peak) noexcept;
// Blends the dry signal under the wet one by the mix ramp, one step per sample.
void applyDryWetMix (juce::AudioBuffer<float>&, const juce::AudioBuffer<float>& dry, juce::SmoothedValue<float>& mix) noexcept;
// Holds the output under its ceiling, attacking in 0.5 ms and releasing in 50 ms.
void applyLimiter (juce::AudioBuffer<float>&, float& gain, double rate) noexcept;
