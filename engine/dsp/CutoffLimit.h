#pragma once

#include <algorithm>

// Filter cut-offs are kept below the running rate's Nyquist frequency: a cut-off at or
// above it makes the filters unstable at low rates (20 kHz at a 32 kHz rate).
inline constexpr double maxCutoffFractionOfNyquist = 0.9;
inline constexpr float minCutoffHz = 1.0f;

inline float limitCutoff (float hz, double runningRate) noexcept
{
    const auto ceiling = static_cast<float> (0.5 * runningRate * maxCutoffFractionOfNyquist);
    return std::clamp (hz, minCutoffHz, std::max (minCutoffHz, ceiling));
}
