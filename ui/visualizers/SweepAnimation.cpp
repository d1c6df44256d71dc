/*
 * Linear pacing for the sweep animations, from a rate in hertz, plus wrapping of a phase into
 * 0..1.
 */
#include "ui/visualizers/SweepAnimation.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float minRateHz = 0.01f;
constexpr float rateSpanHz = 19.99f;
// The travel steps are tuned per frame of a 40 Hz animation.
constexpr float referenceFrameRate = 40.0f;
constexpr float baseTravelPerFrame = 0.002f;
constexpr float rateTravelPerFrame = 0.06f;
} // namespace

float sweepRateFraction (float rateHz) noexcept
{
    return std::clamp ((rateHz - minRateHz) / rateSpanHz, 0.0f, 1.0f);
}

float travelPerSecond (float rateHz) noexcept
{
    // At 0.01 Hz this gives 0.002 × 40 = 0.08 per second, and at 20 Hz it gives 0.062 × 40 = 2.48
    // per second.
    return (baseTravelPerFrame + rateTravelPerFrame * sweepRateFraction (rateHz)) * referenceFrameRate;
}

float wrapPhase (float x) noexcept
{
    // floor also wraps negative values: −0.25 gives 0.75.
    return x - std::floor (x);
}
