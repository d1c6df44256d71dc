#include "engine/dsp/LevelGate.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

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
    const __m128 attackStep = _mm_set_ss (1.0f - attack), releaseStep = _mm_set_ss (1.0f - release);
    __m128 e = _mm_set_ss (envelope);
    for (int i = 0; i < n; ++i)
    {
        const __m128 peak = _mm_set_ss (std::max (std::abs (left[i]), std::abs (right[i])));
        const __m128 rising = _mm_cmplt_ss (e, peak);
        const __m128 step = _mm_or_ps (_mm_and_ps (rising, attackStep), _mm_andnot_ps (rising, releaseStep));
        e = _mm_add_ss (e, _mm_mul_ss (_mm_sub_ss (peak, e), step));
    }
    envelope = _mm_cvtss_f32 (e);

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
