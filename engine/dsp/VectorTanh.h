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
struct Narrow
{
    using F = __m128;
    using I = __m128i;
    static constexpr int width = 4;

    static F f (float v) noexcept { return _mm_set1_ps (v); }
    static I i (int v) noexcept { return _mm_set1_epi32 (v); }
    static F load (const float* p) noexcept { return _mm_loadu_ps (p); }
    static void store (float* p, F v) noexcept { _mm_storeu_ps (p, v); }
    static F add (F a, F b) noexcept { return _mm_add_ps (a, b); }
    static F sub (F a, F b) noexcept { return _mm_sub_ps (a, b); }
    static F mul (F a, F b) noexcept { return _mm_mul_ps (a, b); }
    static F div (F a, F b) noexcept { return _mm_div_ps (a, b); }
    static F and_ (F a, F b) noexcept { return _mm_and_ps (a, b); }
    static F or_ (F a, F b) noexcept { return _mm_or_ps (a, b); }
    static F xor_ (F a, F b) noexcept { return _mm_xor_ps (a, b); }
    static F andnot (F notA, F b) noexcept { return _mm_andnot_ps (notA, b); }
    static F unordered (F a, F b) noexcept { return _mm_cmpunord_ps (a, b); }
    static I andI (I a, I b) noexcept { return _mm_and_si128 (a, b); }
    static I orI (I a, I b) noexcept { return _mm_or_si128 (a, b); }
    static I addI (I a, I b) noexcept { return _mm_add_epi32 (a, b); }
    static I subI (I a, I b) noexcept { return _mm_sub_epi32 (a, b); }
    static I lt (I a, I b) noexcept { return _mm_cmplt_epi32 (a, b); }
    static I gt (I a, I b) noexcept { return _mm_cmpgt_epi32 (a, b); }
    static I eq (I a, I b) noexcept { return _mm_cmpeq_epi32 (a, b); }
    static I shiftToExponent (I k) noexcept { return _mm_slli_epi32 (k, 23); }
    static I truncate (F v) noexcept { return _mm_cvttps_epi32 (v); }
    static F toFloat (I v) noexcept { return _mm_cvtepi32_ps (v); }
    static F asF (I v) noexcept { return _mm_castsi128_ps (v); }
    static I asI (F v) noexcept { return _mm_castps_si128 (v); }
    static bool any (I mask) noexcept { return _mm_movemask_ps (_mm_castsi128_ps (mask)) != 0; }
};

// Replaces each of the n samples by its tanh, four at a time.
inline void inPlaceNarrow (float* data, int n) noexcept { steps::inPlace<Narrow> (data, n); }

// Whether this processor has the eight-lane path; inPlace decides once, at start-up.
bool wideAvailable() noexcept;

// Replaces each of the n samples by its tanh on the widest path this processor has.
void inPlace (float* data, int n) noexcept;
} // namespace VectorTanh
