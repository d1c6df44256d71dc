#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The first n samples of the running buffer's channels copied into a scratch buffer prepared
// for the largest block, and a view of them there (no allocation: the view refers to the
// scratch buffer's own channels).
inline juce::AudioBuffer<float> copyInto (juce::AudioBuffer<float>& scratch, const juce::AudioBuffer<float>& running,
                                          int channels, int n) noexcept
{
    for (int ch = 0; ch < channels; ++ch)
        scratch.copyFrom (ch, 0, running, ch, 0, n);
    return { scratch.getArrayOfWritePointers(), channels, n };
}
