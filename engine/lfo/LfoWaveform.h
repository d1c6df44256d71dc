#pragma once

#include <array>

// Beat lengths of one LFO cycle, indexed by an LFO rate step 0..16 (16 bars down to 1/128).
inline constexpr std::array<double, 17> lfoBeatDivisions {
    64.0, 32.0, 24.0, 16.0, 8.0, 4.0, 3.0, 2.0, 1.0, 0.5, 0.3333333, 0.25, 0.2, 0.1666667, 0.125, 0.0625, 0.03125
};

// The tremolo's eleven steps: one bar down to 1/128, without the three-beat step.
inline constexpr std::array<double, 11> tremoloBeatDivisions {
    4.0, 2.0, 1.0, 0.5, 0.3333333, 0.25, 0.2, 0.1666667, 0.125, 0.0625, 0.03125
};

// The LFO wave (0 to 1) at phase p plus offset o. Shapes: 0 raised cosine, 1 rising ramp,
// 2 falling ramp, 3 triangle, 4 square; e (> 0) is the width of the softened edges.
float lfoWaveform (float p, int s, float o, float e) noexcept;

// The edge width every processor caller passes for an LFO of the given rate.
float lfoEdgeForRate (float rate) noexcept;
