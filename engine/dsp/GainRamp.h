#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A value the block processing takes once per block, moved sample by sample from the last
// block's value so that it arrives at this block's on the block's last sample.
inline float rampedValue (float from, float to, int i, int n) noexcept
{
    return from + (to - from) * static_cast<float> (i + 1) / static_cast<float> (n);
}

// One block's ramp of a value: from the value the last block ended on to this block's.
struct BlockRamp
{
    float from = 0.0f, to = 0.0f;

    bool isSteady() const noexcept { return from == to; }
    float at (int i, int n) const noexcept { return rampedValue (from, to, i, n); }
};

// The value a block-rate quantity ended its last block on. Before its first use (and after
// forget) a block takes its value at once: nothing sounded before it to ramp from.
class BlockRampedValue
{
public:
    BlockRamp take (float value) noexcept
    {
        const BlockRamp ramp { started ? last : value, value };
        last = value;
        started = true;
        return ramp;
    }

    float lastValue() const noexcept { return started ? last : 0.0f; }
    void forget() noexcept { started = false; }

private:
    float last = 0.0f;
    bool started = false;
};

// Every channel multiplied by a gain ramped from one block's value to the next.
inline void applyGainRamp (juce::AudioBuffer<float>& buffer, float from, float to) noexcept
{
    const int n = buffer.getNumSamples();
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        auto* x = buffer.getWritePointer (ch);
        if (from == to)
        {
            if (to != 1.0f) // a gain of 1 leaves every sample as it is
                juce::FloatVectorOperations::multiply (x, to, n);
            continue;
        }
        for (int i = 0; i < n; ++i)
            x[i] *= rampedValue (from, to, i, n);
    }
}
