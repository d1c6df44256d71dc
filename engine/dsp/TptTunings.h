#pragma once

#include "engine/dsp/TptFilter.h"

// The tunings of n samples' cut-offs and resonances at one rate, each the bits
// TptTuning::make gives, with the tangents worked out two at a time.
void makeTptTunings (const float* cutoffsHz, const float* resonances, int n, double sampleRate,
                     TptTuning* out) noexcept;
