#include "engine/dsp/LevelGate.h"

#include "engine/dsp/FloatLanes.h"

#include <algorithm>
#include <cmath>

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

    // The follower's memory in a register (a store through the sample pointers might alias a
    // variable in memory). Each step is e x (1 - s) + peak x s for the attack or the release step
    // s: both candidates are one product and one sum away from e and the comparison runs beside
    // them, so a sample waits on three operations of the one before. The pick is a mask, not a
    // branch: on noise the comparison is a coin toss. The envelope stays within 0.01 dB of the
    // follower worked in double (LevelGateTest), mostly the rounding of its two coefficients.
    const FloatLanes keepAttack (attack), keepRelease (release), attackStep (1.0f - attack), releaseStep (1.0f - release);
    FloatLanes e (envelope);
    for (int i = 0; i < n; ++i)
    {
        const FloatLanes peak (std::max (std::abs (left[i]), std::abs (right[i])));
        e = xsimd::select (e < peak, e * keepAttack + peak * attackStep, e * keepRelease + peak * releaseStep);
    }
    envelope = e.get (0);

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
