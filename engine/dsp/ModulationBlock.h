#pragma once

#include <juce_dsp/juce_dsp.h>

#include <algorithm>

// Runs a JUCE effect in place over the first two channels of a running block.
template <typename Effect>
void processFirstTwoChannels (Effect& effect, juce::AudioBuffer<float>& buffer) noexcept
{
    juce::dsp::AudioBlock<float> block (buffer);
    auto stereo = block.getSubsetChannelBlock (0, std::min<size_t> (2, block.getNumChannels()));
    effect.process (juce::dsp::ProcessContextReplacing<float> (stereo));
}
