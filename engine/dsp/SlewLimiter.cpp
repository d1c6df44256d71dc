/*
 * Moves a per-channel follower towards the input by at most one step per sample, keeps it in state
 * across blocks, and mixes it with the dry signal by slew.
 */
#include "engine/dsp/SlewLimiter.h"

#include <algorithm>

namespace
{
constexpr double referenceRate = 48000.0;
constexpr float stepAtReferenceRate = 0.01f; // 480 full-scale units per second
} // namespace

void limitSlew (juce::dsp::AudioBlock<float> block, float slew, double runningRate, std::array<float, 2>& state) noexcept
{
    // The step shrinks as the rate rises: 0.01 at 48 kHz, about 0.0109 at 44.1 kHz.
    const auto step = static_cast<float> (stepAtReferenceRate / (runningRate / referenceRate));
    for (size_t ch = 0; ch < std::min (block.getNumChannels(), state.size()); ++ch)
    {
        auto* d = block.getChannelPointer (ch);
        auto y = state[ch];
        for (size_t i = 0; i < block.getNumSamples(); ++i)
        {
            y += std::clamp (d[i] - y, -step, step);
            d[i] = slew * y + (1.0f - slew) * d[i];
        }
        state[ch] = y;
    }
}
