#pragma once

// The limits of the filters' cut-off and resonance parameters. The parameter layout takes its
// ranges from here; everything else reads the ranges from the parameters themselves.
inline constexpr float lowestCutoffHz = 20.0f;
inline constexpr float highestCutoffHz = 20000.0f;
inline constexpr float highestHighPassCutoffHz = 1200.0f;
inline constexpr float lowestResonance = 0.1f;
inline constexpr float highestResonance = 2.0f;

// The ranges an LFO may sweep a filter's cut-off and resonance through: those of the filter's
// two parameters.
struct FilterSweepRange
{
    float minHz, maxHz, minResonance, maxResonance;
};
