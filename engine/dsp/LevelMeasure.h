#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Block levels for the auto-gain stages and the meters.
namespace LevelMeasure
{
// Root mean square over every channel and sample of the buffer, summed in double.
float rms (const juce::AudioBuffer<float>&) noexcept;

// Largest absolute sample over every channel.
float peak (const juce::AudioBuffer<float>&) noexcept;

// Largest absolute sample of one channel.
float peak (const juce::AudioBuffer<float>&, int channel) noexcept;

// Follows a block level with a 200 ms time constant over a block of the given duration;
// a level still at (nearly) zero takes the new value at once.
void follow (float& level, float blockLevel, double blockSeconds) noexcept;
} // namespace LevelMeasure
