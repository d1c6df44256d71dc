#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>

#include "engine/lfo/PerSampleLfo.h"
#include "engine/dsp/FilterLimits.h"
#include "engine/dsp/TptFilter.h"

struct FilterSetting
{
    float cutoffHz, resonance;
};

// One sample's cut-off and resonance after the LFO swing s (up to +-depth; the cut-off moves
// up to +-24 semitones at full depth), within the range. Every cut-off stays below the running
// rate's Nyquist frequency.
FilterSetting sweptFilterSetting (float cutoffHz, float resonance, float swing, int lfoMode,
                                  FilterSweepRange range, double runningRate) noexcept;

// The bank's two filters in series on each of the first two channels, their cut-off and
// resonance moved sample by sample.
void processSweptFilters (juce::AudioBuffer<float>& buffer,
                          TptFilterBank& filters,
                          PerSampleLfo::Smoother& cutoff, PerSampleLfo::Smoother& resonance,
                          PerSampleLfo& lfo, int lfoMode, FilterSweepRange range, double runningRate) noexcept;
