/*
 * Shared buffer generators and measurements for the grask tests. sine and ramp build multichannel
 * test signals, rms measures one channel, and bitIdentical compares buffers by raw bits. Tests
 * that want exact equality use bitIdentical rather than a float tolerance.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <cmath>

// Signals and measurements shared by the grask-stage tests.
namespace graskTest
{
inline juce::AudioBuffer<float> sine (double hz, double rate, int samples, float amplitude = 1.0f, int channels = 2)
{
    juce::AudioBuffer<float> b (channels, samples);
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < samples; ++i)
            b.setSample (ch, i, amplitude * static_cast<float> (std::sin (juce::MathConstants<double>::twoPi * hz * i / rate + ch)));
    return b;
}

inline juce::AudioBuffer<float> ramp (int samples, float stepPerSample = 1.0f)
{
    juce::AudioBuffer<float> b (2, samples);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < samples; ++i)
            b.setSample (ch, i, stepPerSample * static_cast<float> (i));
    return b;
}

// RMS of one channel from sample `from` on.
inline double rms (const juce::AudioBuffer<float>& b, int ch, int from = 0)
{
    double sum = 0.0;
    for (int i = from; i < b.getNumSamples(); ++i)
        sum += static_cast<double> (b.getSample (ch, i)) * b.getSample (ch, i);
    // from must be below the sample count, or the mean divides by zero.
    return std::sqrt (sum / (b.getNumSamples() - from));
}

inline bool bitIdentical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    // A shape mismatch is a difference. memcmp compares bit patterns, so -0.0 and 0.0 count as
    // different.
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;
    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        if (std::memcmp (a.getReadPointer (ch), b.getReadPointer (ch), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;
    return true;
}
} // namespace graskTest
