// The eight-lane path is compiled for AVX2 alone, and only this file: nothing here runs unless
// the processor reports AVX2. Fused multiply-add stays off, so the steps keep their roundings.
#pragma GCC push_options
#pragma GCC target ("avx2")
#include <immintrin.h>

#include "engine/dsp/VectorTanhWide.h"
#include "engine/dsp/VectorTanhSteps.h"

namespace
{
VORLASH_VECTOR_TANH_LANES (Wide, 8, _mm256, 256);
} // namespace

namespace VectorTanh
{
void inPlaceWide (float* data, int n) noexcept { steps::inPlace<Wide> (data, n); }
} // namespace VectorTanh
#pragma GCC pop_options
