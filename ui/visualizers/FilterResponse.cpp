/*
 * Builds the filter panel's drawn response. It is a straight ramp between passLevel and 0 around
 * the cut-off's axis position, plus a Gaussian peak lowered to zero at the ramp's edges and scaled
 * by resonance. The high-pass keeps the rising ramp and the low-pass mirrors it.
 */
#include "ui/visualizers/FilterResponse.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float minResonance = 0.1f;
constexpr float resonanceSpan = 1.9f;
constexpr float transitionHalfWidth = 0.06f;
constexpr float peakWidth = 0.06f;
constexpr float peakGain = 1.4f;
constexpr float passLevel = 0.7f;

float resonanceAmount (float resonance) noexcept
{
    // Resonance 0.1 maps to 0, 2 maps to 1 and 1.05 maps to 0.5.
    return std::clamp ((resonance - minResonance) / resonanceSpan, 0.0f, 1.0f);
}

float gaussian (float distance) noexcept
{
    return std::exp (-(distance * distance) / (2.0f * peakWidth * peakWidth));
}
} // namespace

float frequencyToAxis (float f) noexcept
{
    // NaN compares false everywhere; map it to the low end like other unusable input.
    const float clamped = f > filterAxisLowHz ? std::min (f, filterAxisHighHz) : filterAxisLowHz;
    const float position = std::log (clamped / filterAxisLowHz) / std::log (filterAxisHighHz / filterAxisLowHz);
    // Squaring stretches the high end: about 632 Hz, halfway in log terms, lands at 0.25.
    return std::clamp (position * position, 0.0f, 1.0f);
}

float resonancePeakLevel (float resonance) noexcept
{
    // Equals the curve's value at the cut-off, the ramp's midpoint plus the peak above its floor:
    // at resonance 2 that is 0.35 + (1 - e^-0.5) * 1.4, about 0.90.
    return passLevel / 2.0f + resonanceAmount (resonance) * peakGain * (1.0f - gaussian (transitionHalfWidth));
}

void filterResponseCurve (float cutoffHz, float resonance, bool highPass, FilterCurve& values) noexcept
{
    const float k = frequencyToAxis (cutoffHz);
    const float q = resonanceAmount (resonance);
    const float lo = k - transitionHalfWidth;
    const float hi = k + transitionHalfWidth;
    // The peak is lowered by its own value at the ramp's edges so that it starts at zero there,
    // and the max with 0 clips it beyond them.
    const float peakFloor = gaussian (lo - k);

    for (int i = 0; i < filterResponsePoints; ++i)
    {
        const float g = static_cast<float> (i) / (filterResponsePoints - 1);
        // The ramp is 0 below lo and passLevel above hi, rising linearly between them.
        const float rising = g < lo ? 0.0f : (g > hi ? passLevel : passLevel * (g - lo) / (hi - lo));
        const float base = highPass ? rising : passLevel - rising;
        const float peak = std::max (0.0f, (gaussian (g - k) - peakFloor) * q * peakGain);
        values[static_cast<size_t> (i)] = base + peak;
    }
}
