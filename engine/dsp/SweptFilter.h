#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>

#include "engine/lfo/PerSampleLfo.h"
#include "engine/dsp/TptFilter.h"

// The range an LFO may sweep a filter's cut-off through (up to +-24 semitones at full depth).
struct FilterSweepRange
{
    float minHz, maxHz;
};

inline constexpr FilterSweepRange highPassSweepRange { 20.0f, 1200.0f };
inline constexpr FilterSweepRange lowPassSweepRange { 20.0f, 20000.0f };
inline constexpr float minSweptResonance = 0.1f;
inline constexpr float maxSweptResonance = 2.0f;

struct FilterSetting
{
    float cutoffHz, resonance;
};

// One sample's cut-off and resonance after the LFO swing s (up to +-depth). Every cut-off
// stays below the running rate's Nyquist frequency.
FilterSetting sweptFilterSetting (float cutoffHz, float resonance, float swing, int lfoMode,
                                  FilterSweepRange range, double runningRate) noexcept;

// The bank's two filters in series on each of the first two channels, their cut-off and
// resonance moved sample by sample.
void processSweptFilters (juce::AudioBuffer<float>& buffer,
                          TptFilterBank& filters,
                          PerSampleLfo::Smoother& cutoff, PerSampleLfo::Smoother& resonance,
                          PerSampleLfo& lfo, int lfoMode, FilterSweepRange range, double runningRate) noexcept;
