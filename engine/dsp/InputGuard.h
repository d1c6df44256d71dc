#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Host input is outside data: a NaN or infinity would poison every filter, delay line and
// reverb it reaches, and a huge value would overflow their states. Non-finite samples
// become silence and magnitudes are held at maxInputMagnitude (36 dB above full scale).
inline constexpr float maxInputMagnitude = 64.0f;

void guardInputSamples (juce::AudioBuffer<float>& buffer) noexcept;
