#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <cmath>

#include "engine/lfo/PerSampleLfo.h"
#include "support/ProcessorFixture.h"

// A ramp that holds one value.
inline PerSampleLfo::Smoother heldAt (float value)
{
    PerSampleLfo::Smoother s;
    s.reset (48000.0, 0.0);
    s.setCurrentAndTargetValue (value);
    return s;
}

// A triangle LFO standing still (rate 0) at its top (swing +depth) or its bottom (swing -depth).
enum class LfoPeak { top, bottom };

inline void holdLfo (LfoState& lfo, LfoPeak peak, float depth)
{
    lfo.shape.store (3);
    lfo.rate.store (0.0f);
    lfo.phase.store (peak == LfoPeak::top ? 0.5f : 0.0f);
    lfo.depth.reset (48000.0, 0.0);
    lfo.depth.setCurrentAndTargetValue (depth);
}

inline juce::AudioBuffer<float> sineBuffer (int channels, int samples, double hz, double rate, float amplitude)
{
    juce::AudioBuffer<float> b (channels, samples);
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < samples; ++i)
            b.setSample (ch, i, amplitude * (float) std::sin (2.0 * juce::MathConstants<double>::pi * hz * i / rate));
    return b;
}

// RMS of one channel from sample `from` on.
inline float channelRms (const juce::AudioBuffer<float>& b, int ch, int from)
{
    return b.getRMSLevel (ch, from, b.getNumSamples() - from);
}
