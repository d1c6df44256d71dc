#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>
#include <vector>

// The dry copy of the input, delayed by the oversampler's latency so that it lines up with the
// chain's output in the mix and in the bypass. Works on the first two channels.
class DryDelay
{
public:
    // Room for blocks of up to maxBlock samples delayed by up to `margin` samples.
    void prepare (int maxBlock, int margin);

    // Writes the block into the ring and reads it back `latency` samples late into output().
    void process (const juce::AudioBuffer<float>& block, int latency) noexcept;

    // The delayed copy of the last block processed.
    const juce::AudioBuffer<float>& output() const noexcept { return delayed; }

    int ringLength() const noexcept { return static_cast<int> (rings[0].size()); }

private:
    std::array<std::vector<float>, 2> rings;
    int writePos = 0;
    juce::AudioBuffer<float> delayed;
};
