#pragma once

#include <array>
#include <cmath>

#include <juce_core/juce_core.h>

// Beat lengths of one LFO cycle, indexed by an LFO rate step 0..16 (16 bars down to 1/128).
inline constexpr std::array<double, 17> lfoBeatDivisions {
    64.0, 32.0, 24.0, 16.0, 8.0, 4.0, 3.0, 2.0, 1.0, 0.5, 0.3333333, 0.25, 0.2, 0.1666667, 0.125, 0.0625, 0.03125
};

// The tremolo's eleven steps: one bar down to 1/128, without the three-beat step.
inline constexpr std::array<double, 11> tremoloBeatDivisions {
    4.0, 2.0, 1.0, 0.5, 0.3333333, 0.25, 0.2, 0.1666667, 0.125, 0.0625, 0.03125
};

namespace lfoWave
{
inline float smooth (float t) noexcept { return (3.0f - 2.0f * t) * t * t; }

// A phase plus offset x, wrapped into 0..1.
inline float wrap (float x) noexcept
{
    if (x >= 1.0f)
        x -= std::floor (x);
    if (x < 0.0f)
        x += std::ceil (-x);
    return x;
}

// The raised cosine from cos (2 pi x).
inline float raisedCosine (float cosine) noexcept { return 0.5f * cosine + 0.5f; }
inline constexpr int raisedCosineShape = 0;
} // namespace lfoWave

// The LFO wave (0 to 1) at phase p plus offset o. Shapes: 0 raised cosine, 1 rising ramp,
// 2 falling ramp, 3 triangle, 4 square; e (> 0) is the width of the softened edges.
// Inline, as the per-sample LFOs evaluate it at every sample.
inline float lfoWaveform (float p, int s, float o, float e) noexcept
{
    using lfoWave::smooth;
    const float x = lfoWave::wrap (p + o);

    switch (s)
    {
        case 1:
            return x < 1.0f - e ? x / (1.0f - e) : 1.0f - smooth ((x - (1.0f - e)) / e);
        case 2:
            return x < 1.0f - e ? 1.0f - x / (1.0f - e) : smooth ((x - (1.0f - e)) / e);
        case 3:
            return x < 0.5f ? 2.0f * x : 2.0f * (1.0f - x);
        case 4:
            if (x < e)
                return smooth (x / e);
            if (x < 0.5f - e / 2.0f)
                return 1.0f;
            if (x < 0.5f + e / 2.0f)
                return 1.0f - smooth ((x - (0.5f - e / 2.0f)) / e);
            return 0.0f;
        default:
            return lfoWave::raisedCosine (std::cos (juce::MathConstants<float>::twoPi * x));
    }
}

// The edge width every processor caller passes for an LFO of the given rate.
float lfoEdgeForRate (float rate) noexcept;
