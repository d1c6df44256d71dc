#pragma once

#include <emmintrin.h>

// tanh of four floats at once, giving the bits of glibc's tanhf (which goes through expm1f one
// sample at a time, about a fifth of the default patch's time). It follows that code's steps in
// its IEEE operations and order, every branch computed in all lanes and the right one picked.
// Those steps and constants are fdlibm's expm1f and tanhf, which glibc carries: "Copyright (C)
// 1993 by Sun Microsystems, Inc. All rights reserved. Developed at SunPro, a Sun Microsystems,
// Inc. business. Permission to use, copy, modify, and distribute this software is freely
// granted, provided that this notice is preserved."
namespace VectorTanh
{
namespace detail
{
inline __m128 f (float v) noexcept { return _mm_set1_ps (v); }
inline __m128i i (int v) noexcept { return _mm_set1_epi32 (v); }
inline __m128 pick (__m128i mask, __m128 yes, __m128 no) noexcept
{
    const __m128 m = _mm_castsi128_ps (mask);
    return _mm_or_ps (_mm_and_ps (m, yes), _mm_andnot_ps (m, no));
}
inline __m128i pick (__m128i mask, __m128i yes, __m128i no) noexcept
{
    return _mm_or_si128 (_mm_and_si128 (mask, yes), _mm_andnot_si128 (mask, no));
}
// y times 2^k, by adding k to its exponent field.
inline __m128 scaled (__m128 y, __m128i k) noexcept
{
    return _mm_castsi128_ps (_mm_add_epi32 (_mm_castps_si128 (y), _mm_slli_epi32 (k, 23)));
}

// expm1 of a, for a in (-2, 0] and [2, 44): the argument is reduced by k ln 2, the polynomial
// runs on the rest r, and the result is rebuilt for the k the range gives (0, -1, -2 or -3
// below zero, 3 to 64 above). Without positive lanes the rebuilds for k from 3 on are left out.
inline __m128 expm1 (__m128 a, bool anyPositive) noexcept
{
    const __m128 one = f (1.0f);
    const __m128i magnitude = _mm_and_si128 (_mm_castps_si128 (a), i (0x7fffffff));
    const __m128i tiny = _mm_cmplt_epi32 (magnitude, i (0x33000000));       // |a| < 2^-25
    const __m128i noShift = _mm_cmplt_epi32 (magnitude, i (0x3eb17219));    // |a| <= ln2 / 2
    const __m128i oneShift = _mm_cmplt_epi32 (magnitude, i (0x3f851592));   // |a| < 3 ln2 / 2

    const __m128 half = _mm_or_ps (f (0.5f), _mm_and_ps (a, f (-0.0f)));
    __m128i k = _mm_cvttps_epi32 (_mm_add_ps (_mm_mul_ps (f (1.4426950216e+00f), a), half));
    k = pick (oneShift, i (-1), k);
    k = pick (noShift, i (0), k);

    const __m128 t = _mm_cvtepi32_ps (k);
    const __m128 hi = _mm_sub_ps (a, _mm_mul_ps (t, f (6.9313812256e-01f)));
    const __m128 lo = _mm_mul_ps (t, f (9.0580006145e-06f));
    const __m128 r = _mm_sub_ps (hi, lo);
    const __m128 c = _mm_sub_ps (_mm_sub_ps (hi, r), lo);

    const __m128 hfx = _mm_mul_ps (f (0.5f), r);
    const __m128 hxs = _mm_mul_ps (r, hfx);
    __m128 p = _mm_add_ps (f (4.0082177293e-06f), _mm_mul_ps (hxs, f (-2.0109921195e-07f)));
    p = _mm_add_ps (f (-7.9365076090e-05f), _mm_mul_ps (hxs, p));
    p = _mm_add_ps (f (1.5873016091e-03f), _mm_mul_ps (hxs, p));
    p = _mm_add_ps (f (-3.3333335072e-02f), _mm_mul_ps (hxs, p));
    const __m128 r1 = _mm_add_ps (one, _mm_mul_ps (hxs, p));
    const __m128 t3 = _mm_sub_ps (f (3.0f), _mm_mul_ps (r1, hfx));
    const __m128 e = _mm_mul_ps (hxs, _mm_div_ps (_mm_sub_ps (r1, t3), _mm_sub_ps (f (6.0f), _mm_mul_ps (r, t3))));

    const __m128 atZero = _mm_sub_ps (r, _mm_sub_ps (_mm_mul_ps (r, e), hxs));
    const __m128 ek = _mm_sub_ps (_mm_sub_ps (_mm_mul_ps (r, _mm_sub_ps (e, c)), c), hxs);
    const __m128 atMinusOne = _mm_sub_ps (_mm_mul_ps (f (0.5f), _mm_sub_ps (r, ek)), f (0.5f));
    const __m128 wide = _mm_sub_ps (scaled (_mm_sub_ps (one, _mm_sub_ps (ek, r)), k), one);
    __m128 y = wide;
    if (anyPositive)
    {
        const __m128 twoToMinusK = _mm_castsi128_ps (_mm_slli_epi32 (_mm_sub_epi32 (i (0x7f), k), 23));
        const __m128 small = scaled (_mm_sub_ps (_mm_sub_ps (one, twoToMinusK), _mm_sub_ps (ek, r)), k);
        const __m128 large = scaled (_mm_add_ps (_mm_sub_ps (r, _mm_add_ps (ek, twoToMinusK)), one), k);
        const __m128i outside = _mm_or_si128 (_mm_cmplt_epi32 (k, i (-1)), _mm_cmpgt_epi32 (k, i (56)));
        y = pick (outside, wide, pick (_mm_cmplt_epi32 (k, i (23)), small, large));
    }
    y = pick (_mm_cmpeq_epi32 (k, i (-1)), atMinusOne, y);
    y = pick (noShift, atZero, y);
    return pick (tiny, a, y);
}
} // namespace detail

inline __m128 of (__m128 x) noexcept
{
    using namespace detail;
    const __m128 one = f (1.0f), two = f (2.0f);
    const __m128 sign = _mm_and_ps (x, f (-0.0f));
    const __m128 ax = _mm_andnot_ps (f (-0.0f), x);
    const __m128i magnitude = _mm_castps_si128 (ax);
    const __m128i atLeastOne = _mm_cmpgt_epi32 (magnitude, i (0x3f7fffff));
    const __m128i saturated = _mm_cmpgt_epi32 (magnitude, i (0x41afffff)); // |x| >= 22, infinity too

    // |x| >= 1 takes 1 - 2 / (t + 2) of t = expm1 (2|x|), below it -t / (t + 2) of t = expm1 (-2|x|).
    const __m128 twice = _mm_mul_ps (two, ax);
    const bool anyAtLeastOne = _mm_movemask_ps (_mm_castsi128_ps (atLeastOne)) != 0;
    const __m128 t = expm1 (pick (atLeastOne, twice, _mm_xor_ps (twice, f (-0.0f))), anyAtLeastOne);
    const __m128 q = _mm_div_ps (pick (atLeastOne, two, _mm_xor_ps (t, f (-0.0f))), _mm_add_ps (t, two));
    __m128 z = pick (atLeastOne, _mm_sub_ps (one, q), q);
    z = pick (saturated, one, z);
    z = _mm_or_ps (z, sign);
    const __m128 nan = _mm_cmpunord_ps (x, x);
    return _mm_or_ps (_mm_and_ps (nan, x), _mm_andnot_ps (nan, z));
}

// Replaces each of the n samples by its tanh; a tail of fewer than four runs padded.
inline void inPlace (float* data, int n) noexcept
{
    int i = 0;
    for (; i + 4 <= n; i += 4)
        _mm_storeu_ps (data + i, of (_mm_loadu_ps (data + i)));
    if (i == n)
        return;
    alignas (16) float tail[4] = {};
    const int rest = n - i;
    for (int j = 0; j < rest && j < 4; ++j)
        tail[j] = data[i + j];
    _mm_store_ps (tail, of (_mm_load_ps (tail)));
    for (int j = 0; j < rest && j < 4; ++j)
        data[i + j] = tail[j];
}
} // namespace VectorTanh
