/*
 * Computes the comb panel's curve: at each log-spaced frequency it evaluates a feedback comb's
 * magnitude and maps it to a height fraction.
 */
#include "ui/visualizers/CombResponse.h"

#include <algorithm>
#include <cmath>

#include <juce_core/juce_core.h>

namespace
{
constexpr float maxMagnitude = 10.0f;
constexpr float unityFraction = 0.85f;
constexpr float feedbackCurve = 0.65f;
constexpr float longestDelayMs = 30.0f;
constexpr float delayRangeMs = 29.9f;
constexpr float lowestHz = 20.0f;
constexpr float frequencyRatio = 1000.0f;
} // namespace

float combDelayMs (float position) noexcept
{
    // Linear in position: 0 gives 30 ms, 0.5 gives 15.05 ms and 1 gives 0.1 ms.
    return longestDelayMs - delayRangeMs * position;
}

float combMagnitude (float f, float g, float d) noexcept
{
    if (g <= 0.0f)
        return 1.0f;
    // The denominator is |1 - g e^(-j2pi f d)|^2, which falls to (1 - g)^2 at the peaks; at g = 1
    // it reaches 0, hence the cap at maxMagnitude.
    const float den = g * g + 1.0f - 2.0f * g * std::cos (juce::MathConstants<float>::twoPi * f * d);
    return den <= 0.0f ? maxMagnitude : 1.0f / std::sqrt (den);
}

void combResponseCurve (float feedback, float position, CombCurve& fractions) noexcept
{
    // The feedback is bent before use: 0.5 becomes a gain of 0.5^0.65, about 0.64.
    const float g = std::pow (std::max (feedback, 0.0f), feedbackCurve);
    const float d = combDelayMs (position) / 1000.0f;
    for (int i = 0; i < combResponsePoints; ++i)
    {
        // i = 0 gives 20 Hz and i = 255 gives 20 * 1000 = 20 kHz.
        const float f = lowestHz * std::pow (frequencyRatio, static_cast<float> (i) / (combResponsePoints - 1));
        const float m = std::clamp (combMagnitude (f, g, d), 0.0f, maxMagnitude);
        // Magnitude 1 maps to 0.85 and 10 to 0; dips below 1 would fall past 0.85 and are held
        // there.
        fractions[static_cast<size_t> (i)] = std::clamp ((1.0f - (m - 1.0f) / (maxMagnitude - 1.0f)) * unityFraction,
                                                         0.0f, unityFraction);
    }
}
