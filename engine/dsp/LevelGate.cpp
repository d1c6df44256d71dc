#include "engine/dsp/LevelGate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double attackSeconds = 0.001;
constexpr double releaseSeconds = 0.05;
constexpr double glideSeconds = 0.005;
constexpr float thresholdRangeDb = -40.0f;
constexpr float levelOffset = 0.000001f;

float coefficient (double seconds, double rate) noexcept
{
    return static_cast<float> (std::exp (-1.0 / (seconds * rate)));
}
} // namespace

float applyLevelGate (juce::AudioBuffer<float>& buffer, float amount, double runningRate, float& envelope,
                      float& gain) noexcept
{
    const int n = buffer.getNumSamples();
    const int numChannels = std::min (2, buffer.getNumChannels());
    const float attack = coefficient (attackSeconds, runningRate);
    const float release = coefficient (releaseSeconds, runningRate);
    float* left = buffer.getWritePointer (0);
    float* right = numChannels > 1 ? buffer.getWritePointer (1) : left;

    // The follower's memory in a local (a store through the sample pointers might alias it) and
    // its two steps taken ahead: the same values, a shorter chain from one sample to the next.
    // The step is picked by a mask, not a branch: on noise the comparison is a coin toss.
    const auto attackStep = std::bit_cast<std::uint32_t> (1.0f - attack);
    const auto releaseStep = std::bit_cast<std::uint32_t> (1.0f - release);
    float e = envelope;
    for (int i = 0; i < n; ++i)
    {
        const float peak = std::max (std::abs (left[i]), std::abs (right[i]));
        const std::uint32_t rising = 0u - static_cast<std::uint32_t> (e < peak);
        const float step = std::bit_cast<float> ((attackStep & rising) | (releaseStep & ~rising));
        e += (peak - e) * step;
    }
    envelope = e;

    const float level = std::max (gateFloorDb, 20.0f * std::log10 (envelope + levelOffset));

    if (amount <= 0.0f)
    {
        gain = 1.0f;
        return level;
    }

    const float threshold = std::pow (10.0f, (1.0f - amount) * thresholdRangeDb / 20.0f);
    const float target = threshold <= envelope ? 1.0f : 0.0f;
    const float step = 1.0f - coefficient (glideSeconds, runningRate);
    for (int i = 0; i < n; ++i)
    {
        gain += (target - gain) * step;
        left[i] *= gain;
        if (numChannels > 1)
            right[i] *= gain;
    }
    return level;
}
