// The eight-lane path is compiled for AVX2 alone, and only this file: nothing here runs unless
// the processor reports AVX2. Fused multiply-add stays off, so the steps keep their roundings.
#pragma GCC push_options
#pragma GCC target ("avx2")
#include <immintrin.h>

#include "engine/dsp/VectorTanhWide.h"
#include "engine/dsp/VectorTanhSteps.h"

namespace
{
struct Wide
{
    using F = __m256;
    using I = __m256i;
    static constexpr int width = 8;

    static F f (float v) noexcept { return _mm256_set1_ps (v); }
    static I i (int v) noexcept { return _mm256_set1_epi32 (v); }
    static F load (const float* p) noexcept { return _mm256_loadu_ps (p); }
    static void store (float* p, F v) noexcept { _mm256_storeu_ps (p, v); }
    static F add (F a, F b) noexcept { return _mm256_add_ps (a, b); }
    static F sub (F a, F b) noexcept { return _mm256_sub_ps (a, b); }
    static F mul (F a, F b) noexcept { return _mm256_mul_ps (a, b); }
    static F div (F a, F b) noexcept { return _mm256_div_ps (a, b); }
    static F and_ (F a, F b) noexcept { return _mm256_and_ps (a, b); }
    static F or_ (F a, F b) noexcept { return _mm256_or_ps (a, b); }
    static F xor_ (F a, F b) noexcept { return _mm256_xor_ps (a, b); }
    static F andnot (F notA, F b) noexcept { return _mm256_andnot_ps (notA, b); }
    static F unordered (F a, F b) noexcept { return _mm256_cmp_ps (a, b, _CMP_UNORD_Q); }
    static I andI (I a, I b) noexcept { return _mm256_and_si256 (a, b); }
    static I orI (I a, I b) noexcept { return _mm256_or_si256 (a, b); }
    static I addI (I a, I b) noexcept { return _mm256_add_epi32 (a, b); }
    static I subI (I a, I b) noexcept { return _mm256_sub_epi32 (a, b); }
    static I lt (I a, I b) noexcept { return _mm256_cmpgt_epi32 (b, a); }
    static I gt (I a, I b) noexcept { return _mm256_cmpgt_epi32 (a, b); }
    static I eq (I a, I b) noexcept { return _mm256_cmpeq_epi32 (a, b); }
    static I shiftToExponent (I k) noexcept { return _mm256_slli_epi32 (k, 23); }
    static I truncate (F v) noexcept { return _mm256_cvttps_epi32 (v); }
    static F toFloat (I v) noexcept { return _mm256_cvtepi32_ps (v); }
    static F asF (I v) noexcept { return _mm256_castsi256_ps (v); }
    static I asI (F v) noexcept { return _mm256_castps_si256 (v); }
    static bool any (I mask) noexcept { return _mm256_movemask_ps (_mm256_castsi256_ps (mask)) != 0; }
};
} // namespace

namespace VectorTanh
{
void inPlaceWide (float* data, int n) noexcept { steps::inPlace<Wide> (data, n); }
} // namespace VectorTanh
#pragma GCC pop_options
