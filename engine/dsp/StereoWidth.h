#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/lfo/PerSampleLfo.h"

// Mid/side width b (0..1) of one sample pair: 0.5 keeps the image, 0 is mono, 1 doubles the side.
void widenPair (float& left, float& right, float width) noexcept;

// The width over the first two channels, one step of the width ramp per sample; a mono
// buffer is left as it is.
void processStereoWidth (juce::AudioBuffer<float>& buffer, PerSampleLfo::Smoother& width) noexcept;
