#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>

#include "engine/lfo/PerSampleLfo.h"

// Drive curve at drive k (0..1): the input gains up to 24x and gets a square-law push
// before the tanh. At k = 0 it is still tanh(x).
float saturationDrive (float x, float drive) noexcept;

// Corner of the tone filter at tone t (0..1): 250 Hz at 0, about 1225 Hz at 0.5, 6000 Hz at 1.
float toneCutoffHz (float tone) noexcept;

// Coefficient g of the one-pole low-pass at toneCutoffHz (t).
float toneCoefficient (float tone, double runningRate) noexcept;

// One sample of the tone control with state z: below 0.5 it blends towards the low-passed
// signal, above 0.5 towards the high-passed rest; 0.5 is the identity.
float toneSample (float x, float& z, float tone, float g) noexcept;

// The drive over every channel of the block; the LFO moves the drive in modes 0 and 2.
void processSaturationDrive (juce::AudioBuffer<float>& buffer, PerSampleLfo::Smoother& drive,
                             PerSampleLfo& lfo, int lfoMode) noexcept;

// The tone over the first two channels; the LFO moves the tone in modes 1 and 2.
void processSaturationTone (juce::AudioBuffer<float>& buffer, std::array<float, 2>& state,
                            PerSampleLfo::Smoother& tone, PerSampleLfo& lfo, int lfoMode,
                            double runningRate) noexcept;
