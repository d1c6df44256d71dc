#include "engine/lfo/PerSampleLfo.h"

#include <algorithm>

#include "engine/dsp/FloatLanes.h"
#include "engine/dsp/VectorMaths.h"

namespace
{
constexpr int lanes = static_cast<int> (FloatLanes::size);
} // namespace

void PerSampleLfo::cosineTurns (float* turns, int n) noexcept
{
    const FloatLanes end (endPhase), steps (step), offsets (offset);
    const FloatLanes laneSteps { 0.0f, 1.0f, 2.0f, 3.0f };
    int i = 0;
    for (; i + lanes <= n; i += lanes)
    {
        // remaining - i - lane, exact in float as an int's conversion gives it (blocks are far
        // shorter than 2^24 samples).
        const FloatLanes counts = FloatLanes (static_cast<float> (remaining - i)) - laneSteps;
        const FloatLanes phase = end - counts * steps;
        (phase + offsets).store_unaligned (turns + i);
    }
    for (; i < n; ++i)
        turns[i] = endPhase - static_cast<float> (remaining - i) * step + offset;
    remaining -= n;
}

void PerSampleLfo::scaleSwings (const float* cosines, const float* depths, float* swings, int n) const noexcept
{
    const float s = scale;
    const FloatLanes half (0.5f), scales (s), least (minDepth), zero (0.0f);
    int i = 0;
    for (; i + lanes <= n; i += lanes)
    {
        const FloatLanes d = xsimd::load_unaligned (depths + i);
        const FloatLanes raised = half * xsimd::load_unaligned (cosines + i) + half;
        const FloatLanes swing = ((raised - half) * scales) * d;
        // Not at or below the least depth, as the scalar test reads, so that NaN keeps its swing.
        xsimd::select (! (d <= least), swing, zero).store_unaligned (swings + i);
    }
    for (; i < n; ++i)
    {
        const float swing = (lfoWave::raisedCosine (cosines[i]) - 0.5f) * s * depths[i];
        swings[i] = depths[i] <= minDepth ? 0.0f : swing;
    }
}

void PerSampleLfo::fill (float* swings, int n) noexcept
{
    if (! active || shape != lfoWave::raisedCosineShape)
    {
        for (int i = 0; i < n; ++i)
            swings[i] = next();
        return;
    }

    constexpr int stretch = 64;
    float depths[stretch], cosines[stretch];
    // The depth ramp advances in a local copy, which stays in registers.
    auto ramp = depth;
    for (int start = 0; start < n; start += stretch)
    {
        const int m = std::min (stretch, n - start);
        float* turns = swings + start;
        // A ramp standing still gives its target at every step.
        if (ramp.isSmoothing())
            for (int i = 0; i < m; ++i)
                depths[i] = ramp.getNextValue();
        else
            std::fill_n (depths, m, ramp.getTargetValue());
        cosineTurns (turns, m);
        VectorMaths::cosinesOfTurns (turns, cosines, m);
        scaleSwings (cosines, depths, turns, m);
    }
    depth = ramp;
}
