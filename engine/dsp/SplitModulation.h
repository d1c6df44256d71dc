#pragma once

#include "engine/dsp/FilterLimits.h"
#include "engine/lfo/LfoState.h"

// Fills one cut-off (Hz) and one resonance per running sample for the frequency split: the
// "split_cut" and "split_res" smoothers and the split LFO's depth each advance one step per
// sample, and the LFO, evaluated at each sample's own phase within the block, moves the cut-off
// by up to two octaves (lfoMode 0 or 2) and the resonance by up to 1 (lfoMode 1 or 2), within the
// range. Every cut-off is kept below the running rate's Nyquist frequency.
void modulateSplit (juce::SmoothedValue<float>& cutoff, juce::SmoothedValue<float>& resonance, LfoState& lfo,
                    int lfoMode, FilterSweepRange range, double runningRate, float* cutoffs, float* resonances, int numSamples) noexcept;
