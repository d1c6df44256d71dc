#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The tremolo's wave (0..1) at cycle position h (0 <= h < 1). Shape 0 is a falling curve
// with a quick rise over the last edge of the cycle, 0.5 a raised cosine, 1 a rising curve
// with a quick fall; shapes between morph.
float tremoloWave (float h, float shape, float edge) noexcept;

// Where the tremolo LFO stands: its phase at the block's end, its offset and rate in Hz.
struct TremoloPhase
{
    float endPhase = 0.0f;
    float offset = 0.0f;
    float rate = 0.0f;
};

// Multiplies every channel, sample by sample, by wave x depth + (1 - depth); the block's last
// sample takes the LFO's end phase. A depth of 0 or less leaves the block as it is.
void applyTremoloGain (juce::AudioBuffer<float>&, float depth, float shape, TremoloPhase, double runningRate) noexcept;
