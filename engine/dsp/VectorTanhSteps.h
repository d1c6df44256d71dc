#pragma once

// The steps of glibc's tanhf (which goes through expm1f), written once over a lane type L so that
// registers of four and of eight floats take the same IEEE operations in the same order, every
// branch computed in all lanes and the right one picked. L holds a float register F, an integer
// register I of the same lanes and the operations below, each one instruction
// (VORLASH_VECTOR_TANH_LANES). Those steps and
// constants are fdlibm's expm1f and tanhf, which glibc carries: "Copyright (C) 1993 by Sun
// Microsystems, Inc. All rights reserved. Developed at SunPro, a Sun Microsystems, Inc. business.
// Permission to use, copy, modify, and distribute this software is freely granted, provided that
// this notice is preserved."
// The lanes of one register width, W floats in the registers of intrinsics prefix P (_mm or
// _mm256) and B bits (128 or 256): SSE2 and AVX2 name the same operations alike.
#define VORLASH_VECTOR_TANH_LANES(Name, W, P, B)                                                          \
    struct Name                                                                                            \
    {                                                                                                      \
        using F = __m##B;                                                                                  \
        using I = __m##B##i;                                                                               \
        static constexpr int width = W;                                                                    \
        static F f (float v) noexcept { return P##_set1_ps (v); }                                          \
        static I i (int v) noexcept { return P##_set1_epi32 (v); }                                         \
        static F load (const float* p) noexcept { return P##_loadu_ps (p); }                               \
        static void store (float* p, F v) noexcept { P##_storeu_ps (p, v); }                               \
        static F add (F a, F b) noexcept { return P##_add_ps (a, b); }                                     \
        static F sub (F a, F b) noexcept { return P##_sub_ps (a, b); }                                     \
        static F mul (F a, F b) noexcept { return P##_mul_ps (a, b); }                                     \
        static F div (F a, F b) noexcept { return P##_div_ps (a, b); }                                     \
        static F and_ (F a, F b) noexcept { return P##_and_ps (a, b); }                                    \
        static F or_ (F a, F b) noexcept { return P##_or_ps (a, b); }                                      \
        static F xor_ (F a, F b) noexcept { return P##_xor_ps (a, b); }                                    \
        static F andnot (F notA, F b) noexcept { return P##_andnot_ps (notA, b); }                         \
        static I andI (I a, I b) noexcept { return P##_and_si##B (a, b); }                                 \
        static I orI (I a, I b) noexcept { return P##_or_si##B (a, b); }                                   \
        static I addI (I a, I b) noexcept { return P##_add_epi32 (a, b); }                                 \
        static I subI (I a, I b) noexcept { return P##_sub_epi32 (a, b); }                                 \
        static I lt (I a, I b) noexcept { return P##_cmpgt_epi32 (b, a); }                                 \
        static I gt (I a, I b) noexcept { return P##_cmpgt_epi32 (a, b); }                                 \
        static I eq (I a, I b) noexcept { return P##_cmpeq_epi32 (a, b); }                                 \
        static I shiftToExponent (I k) noexcept { return P##_slli_epi32 (k, 23); }                         \
        static I truncate (F v) noexcept { return P##_cvttps_epi32 (v); }                                  \
        static F toFloat (I v) noexcept { return P##_cvtepi32_ps (v); }                                    \
        static F asF (I v) noexcept { return P##_castsi##B##_ps (v); }                                     \
        static I asI (F v) noexcept { return P##_castps_si##B (v); }                                       \
        static bool any (I mask) noexcept { return P##_movemask_ps (asF (mask)) != 0; }                    \
    }

namespace VectorTanh::steps
{
template <typename L>
typename L::F pick (typename L::I mask, typename L::F yes, typename L::F no) noexcept
{
    const auto m = L::asF (mask);
    return L::or_ (L::and_ (m, yes), L::andnot (m, no));
}

template <typename L>
typename L::I pick (typename L::I mask, typename L::I yes, typename L::I no) noexcept
{
    return L::asI (pick<L> (mask, L::asF (yes), L::asF (no)));
}

// y times 2^k, by adding k to its exponent field.
template <typename L>
typename L::F scaled (typename L::F y, typename L::I k) noexcept
{
    return L::asF (L::addI (L::asI (y), L::shiftToExponent (k)));
}

// expm1 of a, for a in (-2, 0] and [2, 44): the argument is reduced by k ln 2, the polynomial
// runs on the rest r, and the result is rebuilt for the k the range gives (0, -1, -2 or -3
// below zero, 3 to 64 above). Without positive lanes the rebuilds for k from 3 on are left out.
template <typename L>
typename L::F expm1 (typename L::F a, bool anyPositive) noexcept
{
    using F = typename L::F;
    using I = typename L::I;
    const F one = L::f (1.0f);
    const I magnitude = L::andI (L::asI (a), L::i (0x7fffffff));
    const I tiny = L::lt (magnitude, L::i (0x33000000));       // |a| < 2^-25
    const I noShift = L::lt (magnitude, L::i (0x3eb17219));    // |a| <= ln2 / 2
    const I oneShift = L::lt (magnitude, L::i (0x3f851592));   // |a| < 3 ln2 / 2

    const F half = L::or_ (L::f (0.5f), L::and_ (a, L::f (-0.0f)));
    I k = L::truncate (L::add (L::mul (L::f (1.4426950216e+00f), a), half));
    k = pick<L> (oneShift, L::i (-1), k);
    k = pick<L> (noShift, L::i (0), k);

    const F t = L::toFloat (k);
    const F hi = L::sub (a, L::mul (t, L::f (6.9313812256e-01f)));
    const F lo = L::mul (t, L::f (9.0580006145e-06f));
    const F r = L::sub (hi, lo);
    const F c = L::sub (L::sub (hi, r), lo);

    const F hfx = L::mul (L::f (0.5f), r);
    const F hxs = L::mul (r, hfx);
    F p = L::add (L::f (4.0082177293e-06f), L::mul (hxs, L::f (-2.0109921195e-07f)));
    p = L::add (L::f (-7.9365076090e-05f), L::mul (hxs, p));
    p = L::add (L::f (1.5873016091e-03f), L::mul (hxs, p));
    p = L::add (L::f (-3.3333335072e-02f), L::mul (hxs, p));
    const F r1 = L::add (one, L::mul (hxs, p));
    const F t3 = L::sub (L::f (3.0f), L::mul (r1, hfx));
    const F e = L::mul (hxs, L::div (L::sub (r1, t3), L::sub (L::f (6.0f), L::mul (r, t3))));

    const F atZero = L::sub (r, L::sub (L::mul (r, e), hxs));
    const F ek = L::sub (L::sub (L::mul (r, L::sub (e, c)), c), hxs);
    const F atMinusOne = L::sub (L::mul (L::f (0.5f), L::sub (r, ek)), L::f (0.5f));
    const F wide = L::sub (scaled<L> (L::sub (one, L::sub (ek, r)), k), one);
    F y = wide;
    if (anyPositive)
    {
        const F twoToMinusK = L::asF (L::shiftToExponent (L::subI (L::i (0x7f), k)));
        const F small = scaled<L> (L::sub (L::sub (one, twoToMinusK), L::sub (ek, r)), k);
        const F large = scaled<L> (L::add (L::sub (r, L::add (ek, twoToMinusK)), one), k);
        const I outside = L::orI (L::lt (k, L::i (-1)), L::gt (k, L::i (56)));
        y = pick<L> (outside, wide, pick<L> (L::lt (k, L::i (23)), small, large));
    }
    y = pick<L> (L::eq (k, L::i (-1)), atMinusOne, y);
    y = pick<L> (noShift, atZero, y);
    return pick<L> (tiny, a, y);
}

template <typename L>
typename L::F of (typename L::F x) noexcept
{
    using F = typename L::F;
    using I = typename L::I;
    const F one = L::f (1.0f), two = L::f (2.0f), signBit = L::f (-0.0f);
    const F sign = L::and_ (x, signBit);
    const F ax = L::andnot (signBit, x);
    const I magnitude = L::asI (ax);
    const I atLeastOne = L::gt (magnitude, L::i (0x3f7fffff));
    const I saturated = L::gt (magnitude, L::i (0x41afffff)); // |x| >= 22, infinity too

    // |x| >= 1 takes 1 - 2 / (t + 2) of t = expm1 (2|x|), below it -t / (t + 2) of t = expm1 (-2|x|).
    const F twice = L::mul (two, ax);
    const F t = expm1<L> (pick<L> (atLeastOne, twice, L::xor_ (twice, signBit)), L::any (atLeastOne));
    const F q = L::div (pick<L> (atLeastOne, two, L::xor_ (t, signBit)), L::add (t, two));
    F z = pick<L> (atLeastOne, L::sub (one, q), q);
    z = pick<L> (saturated, one, z);
    z = L::or_ (z, sign);
    const F nan = L::asF (L::gt (magnitude, L::i (0x7f800000)));
    return L::or_ (L::and_ (nan, x), L::andnot (nan, z));
}

// Replaces each of the n samples by its tanh; a tail shorter than a register runs padded.
template <typename L>
void inPlace (float* data, int n) noexcept
{
    constexpr int w = L::width;
    int i = 0;
    for (; i + w <= n; i += w)
        L::store (data + i, of<L> (L::load (data + i)));
    if (i == n)
        return;
    float tail[sizeof (typename L::F) / sizeof (float)] = {};
    const int rest = n - i;
    for (int j = 0; j < rest && j < w; ++j)
        tail[j] = data[i + j];
    L::store (tail, of<L> (L::load (tail)));
    for (int j = 0; j < rest && j < w; ++j)
        data[i + j] = tail[j];
}
} // namespace VectorTanh::steps
