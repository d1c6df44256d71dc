#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Reproducible test signals, shared by the tests and the benchmarks.

// Pink noise (a -3 dB per octave filter over white noise), reproducible, peaking near 0.5.
inline juce::AudioBuffer<float> pinkNoise (int frames)
{
    juce::AudioBuffer<float> b (2, frames);
    juce::Random random (1);
    for (int ch = 0; ch < 2; ++ch)
    {
        float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
        for (int i = 0; i < frames; ++i)
        {
            const float white = random.nextFloat() * 2.0f - 1.0f;
            b0 = 0.99886f * b0 + white * 0.0555179f;
            b1 = 0.99332f * b1 + white * 0.0750759f;
            b2 = 0.96900f * b2 + white * 0.1538520f;
            b3 = 0.86650f * b3 + white * 0.3104856f;
            b4 = 0.55000f * b4 + white * 0.5329522f;
            b5 = -0.7616f * b5 - white * 0.0168980f;
            b.setSample (ch, i, (b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362f) * 0.11f);
            b6 = white * 0.115926f;
        }
    }
    return b;
}

// Reproducible noise in -0.5..0.5, different on each channel.
inline juce::AudioBuffer<float> noiseSignal (int samples, int channels = 2, juce::int64 seed = 7)
{
    juce::AudioBuffer<float> b (channels, samples);
    juce::Random random (seed);
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < samples; ++i)
            b.setSample (ch, i, random.nextFloat() - 0.5f);
    return b;
}
