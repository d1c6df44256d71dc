/*
 * Snaps continuous values to whole steps, all through nearestStep, so the delay and rate controls
 * round alike.
 */
#include "ui/editor/StepRounding.h"

#include <algorithm>
#include <cmath>

int nearestStep (float x) noexcept
{
    return static_cast<int> (std::nearbyint (x));
}

int nearestDelayStep (float time) noexcept
{
    if (! (time > 0.0f))
        return 0;
    return nearestStep (std::min (time, static_cast<float> (lastDelayStep)));
}

float delayStepValue (int step) noexcept
{
    return static_cast<float> (step) / static_cast<float> (lastDelayStep);
}

float snapRateToStep (float normalisedRate, int lastStep) noexcept
{
    const float steps = static_cast<float> (lastStep);
    const float scaled = std::isfinite (normalisedRate) ? normalisedRate * steps : 0.0f;
    // E.g. rate 0.53125 with lastStep 16 scales to 8.5, rounds to the even 8 and returns 0.5; a
    // NaN or infinite rate becomes 0.
    return static_cast<float> (nearestStep (std::clamp (scaled, 0.0f, steps))) / steps;
}
