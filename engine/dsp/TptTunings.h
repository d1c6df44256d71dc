#pragma once

#include "engine/dsp/TptFilter.h"

// The tunings of n samples' cut-offs and resonances at one rate, the tangents worked out four at
// a time (VectorMaths::tangents, within 2 ulp of the exact tangent of the float argument). The
// argument's rounding to float and the kernel's bound together move each tangent by at most
// 1e-6 of itself, far inside the filter's 0.01 dB response bound (TptFilterTest checks it).
void makeTptTunings (const float* cutoffsHz, const float* resonances, int n, double sampleRate,
                     TptTuning* out) noexcept;
