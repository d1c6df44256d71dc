#pragma once

#include "engine/dsp/VectorTanhSteps.h"
#include "engine/dsp/VectorTanhWide.h"

#include <emmintrin.h>

// tanh of a block of floats, giving the bits of glibc's tanhf (which goes through expm1f one
// sample at a time, about a fifth of the default patch's time). The steps run four lanes at a
// time in SSE2 registers, which every x86-64 has, or eight at a time in AVX2 registers where the
// processor has them: the same operations on wider registers (no fused multiply-add), so the
// same bits either way.
namespace VectorTanh
{
// The SSE2 lanes of the steps.
VORLASH_VECTOR_TANH_LANES (Narrow, 4, _mm, 128);

// Replaces each of the n samples by its tanh, four at a time.
inline void inPlaceNarrow (float* data, int n) noexcept { steps::inPlace<Narrow> (data, n); }

// Whether this processor has the eight-lane path; inPlace decides once, at start-up.
bool wideAvailable() noexcept;

// Replaces each of the n samples by its tanh on the widest path this processor has.
void inPlace (float* data, int n) noexcept;
} // namespace VectorTanh
