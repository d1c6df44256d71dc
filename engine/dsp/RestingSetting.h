#pragma once

#include <algorithm>

#include "engine/lfo/PerSampleLfo.h"

// A setting at rest over a block: its ramp stands still and its LFO swings by 0 at every
// sample, so a stage may take it once instead of stepping both per sample.
inline bool isAtRest (const PerSampleLfo::Smoother& setting, const PerSampleLfo& lfo) noexcept
{
    return ! setting.isSmoothing() && lfo.isInert();
}

// The value every sample of such a block takes, computed as the per-sample step computes it:
// the ramp's value, with the LFO's swing of 0 added and clamped to 0..1 where the LFO moves it.
inline float restingValue (const PerSampleLfo::Smoother& setting, bool modulated) noexcept
{
    const float value = setting.getTargetValue();
    return modulated ? std::clamp (value + 0.0f, 0.0f, 1.0f) : value;
}
