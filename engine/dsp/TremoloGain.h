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

// Multiplies every channel, sample by sample, by wave x d + (1 - d); the block's last sample
// takes the LFO's end phase. d moves from the last block's depth to this block's over the
// block. Depths of 0 or less at both ends leave the block as it is.
void applyTremoloGain (juce::AudioBuffer<float>&, float lastDepth, float depth, float shape, TremoloPhase,
                       double runningRate) noexcept;
