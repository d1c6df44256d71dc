#include "engine/dsp/VectorMaths.h"

#include <cmath>
#include <emmintrin.h>
#include <iterator>

// The sine and cosine follow the steps of the C library's sinf/cosf (its quadrant reduction
// and its polynomials, with their constants) in double precision, and the power of two those
// of its exp2f (a table of 2^(i/32) and a cubic); the tangent reduces to
// +-pi/4 and divides Taylor series of the sine and cosine, accurate to a few units in the
// last place. The float rounding of a lane is trusted only away from a rounding boundary.
// __m128d's + and * are the compilers' element-wise IEEE operations (GCC and Clang vector types).
namespace
{
// How close (in units in the last place of the double) a lane may come to a midpoint between
// two floats before the library decides it. Covers the reduction's rounding of n x pi/2 and
// the library's own contracted multiply-adds.
constexpr int boundaryMargin = 1 << 13;
// Bits a double loses when rounded to float, and the pattern of a midpoint among them.
constexpr int droppedBits = 0x1fffffff;
constexpr int midpoint = 0x10000000;

// A sine lane from a reduced argument below this (a result near zero) goes to the library:
// the reduction's rounding would be large against it.
constexpr double smallReduced = 0x1p-10;
// The library returns x or 1 exactly for arguments below this, and reduces differently from 64 up.
constexpr double tinyArgument = 0x1p-12;
constexpr double largeArgument = 64.0;

constexpr double halfPiInverseScaled = 0x1.45f306dc9c883p+23; // 2/pi x 2^24: the quadrant in bits 24 and up
constexpr double halfPi = 0x1.921fb54442d18p0;
constexpr int quadrantRounding = 0x800000;
constexpr int quadrantShift = 24;
constexpr double c0 = 1.0, c1 = -0x1.ffffffd0c621cp-2, c2 = 0x1.55553e1068f19p-5,
                 c3 = -0x1.6c087e89a359dp-10, c4 = 0x1.99343027bf8c3p-16;
constexpr double s1 = -0x1.555545995a603p-3, s2 = 0x1.1107605230bc4p-7, s3 = -0x1.994eb3774cf24p-13;

constexpr double quarterPi = 0x1.921fb54442d18p-1;
constexpr double halfPiHigh = 0x1.921fb54442d18p0, halfPiLow = 0x1.1a62633145c07p-54;
constexpr double largestTangentArgument = 1.5;

__m128d splat (double v) { return _mm_set1_pd (v); }
__m128d select (__m128d mask, __m128d yes, __m128d no) { return _mm_or_pd (_mm_and_pd (mask, yes), _mm_andnot_pd (mask, no)); }
__m128d flipSign (__m128d v, __m128d mask) { return _mm_xor_pd (v, _mm_and_pd (mask, splat (-0.0))); }
int laneBits (__m128d mask) { return _mm_movemask_pd (mask); }

// The lanes whose value lies within boundaryMargin of a float rounding boundary.
__m128d nearRoundingBoundary (__m128d v) noexcept
{
    // The dropped bits sit in the low 32-bit half of each lane.
    const __m128i dropped = _mm_and_si128 (_mm_castpd_si128 (v), _mm_set1_epi32 (droppedBits));
    const __m128i d = _mm_add_epi32 (dropped, _mm_set1_epi32 (boundaryMargin - midpoint));
    const __m128i near = _mm_and_si128 (_mm_cmpgt_epi32 (d, _mm_set1_epi32 (-1)),
                                        _mm_cmplt_epi32 (d, _mm_set1_epi32 (2 * boundaryMargin + 1)));
    return _mm_castsi128_pd (_mm_shuffle_epi32 (near, _MM_SHUFFLE (2, 2, 0, 0)));
}

// A 64-bit lane mask of the lanes whose quadrant (widened to 64-bit lanes) has the given bit set.
__m128d quadrantBit (__m128i wideQuadrant, int bit) noexcept
{
    const __m128i b = _mm_set1_epi32 (bit);
    return _mm_castsi128_pd (_mm_cmpeq_epi32 (_mm_and_si128 (wideQuadrant, b), b));
}

// sin (x) or cos (x) of two lanes; sets the lanes the library must decide in `fallback`.
template <bool cosine>
inline __attribute__ ((always_inline)) __m128d sineOrCosine (__m128d x, int& fallback) noexcept
{
    const __m128d ax = _mm_andnot_pd (splat (-0.0), x);
    // Outside the range, and NaN.
    const __m128d outside = _mm_or_pd (_mm_cmpnge_pd (ax, splat (tinyArgument)), _mm_cmpnlt_pd (ax, splat (largeArgument)));

    const __m128i scaled = _mm_cvttpd_epi32 (x * splat (halfPiInverseScaled));
    const __m128i quadrant = _mm_srai_epi32 (_mm_add_epi32 (scaled, _mm_set1_epi32 (quadrantRounding)), quadrantShift);
    const __m128d r = _mm_sub_pd (x, _mm_cvtepi32_pd (quadrant) * splat (halfPi));
    const __m128d r2 = r * r;

    const __m128d r3 = r * r2;
    const __m128d sinPoly = (r + r3 * splat (s1)) + (r3 * r2) * (splat (s2) + r2 * splat (s3));
    const __m128d r4 = r2 * r2;
    const __m128d cosPoly = (splat (c0) + r2 * splat (c1)) + r4 * splat (c2) + (r4 * r2) * (splat (c3) + r2 * splat (c4));

    const __m128i wideQuadrant = _mm_shuffle_epi32 (quadrant, _MM_SHUFFLE (1, 1, 0, 0));
    const __m128d odd = quadrantBit (wideQuadrant, 1), second = quadrantBit (wideQuadrant, 2);
    const __m128d usesSine = cosine ? odd : _mm_xor_pd (odd, _mm_castsi128_pd (_mm_set1_epi32 (-1)));
    const __m128d flip = cosine ? _mm_xor_pd (odd, second) : second;
    const __m128d v = flipSign (select (usesSine, sinPoly, cosPoly), flip);

    const __m128d reduced = _mm_cmpneq_pd (_mm_cvtepi32_pd (quadrant), splat (0.0));
    const __m128d nearZero = _mm_and_pd (_mm_and_pd (usesSine, reduced),
                                         _mm_cmplt_pd (_mm_andnot_pd (splat (-0.0), r), splat (smallReduced)));
    fallback = laneBits (_mm_or_pd (_mm_or_pd (outside, nearZero), nearRoundingBoundary (v)));
    return v;
}

// tan (x) of two lanes; sets the lanes the library must decide in `fallback`.
inline __attribute__ ((always_inline)) __m128d tangent (__m128d x, int& fallback) noexcept
{
    const __m128d outside = _mm_or_pd (_mm_cmpnge_pd (x, splat (0.0)), _mm_cmpnle_pd (x, splat (largestTangentArgument)));
    // Above pi/4, tan x = -cos r / sin r with r = x - pi/2 (exact: the two are within a factor of 2).
    const __m128d above = _mm_cmpgt_pd (x, splat (quarterPi));
    const __m128d r = select (above, _mm_sub_pd (_mm_sub_pd (x, splat (halfPiHigh)), splat (halfPiLow)), x);
    const __m128d z = r * r;

    // Taylor series to r^17 and r^16: the first terms left out are below 2^-58 of the result.
    constexpr double sinTerms[] = { -1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880, -1.0 / 39916800,
                                    1.0 / 6227020800.0, -1.0 / 1307674368000.0, 1.0 / 355687428096000.0 };
    constexpr double cosTerms[] = { -1.0 / 2, 1.0 / 24, -1.0 / 720, 1.0 / 40320, -1.0 / 3628800,
                                    1.0 / 479001600, -1.0 / 87178291200.0, 1.0 / 20922789888000.0 };
    constexpr int terms = static_cast<int> (std::size (sinTerms));
    __m128d ps = splat (sinTerms[terms - 1]), pc = splat (cosTerms[terms - 1]);
    for (int k = terms - 2; k >= 0; --k)
    {
        ps = splat (sinTerms[k]) + z * ps;
        pc = splat (cosTerms[k]) + z * pc;
    }
    const __m128d sine = r + (r * z) * ps;
    const __m128d cosine = splat (1.0) + z * pc;

    const __m128d v = _mm_div_pd (select (above, flipSign (cosine, above), sine), select (above, sine, cosine));
    fallback = laneBits (_mm_or_pd (outside, nearRoundingBoundary (v)));
    return v;
}

// exp2f's table: 2^(i/32) with i << 47 taken from its bits, so that adding the rounded
// argument's bits shifted by 47 gives 2^(k/32) for k = 32 x whole + i.
constexpr unsigned long long powerTable[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51, 0x3fef72b83c7d517b,
    0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1, 0x3fef06fe0a31b715, 0x3feef1a7373aa9cb,
    0x3feedea64c123422, 0x3feece086061892d, 0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429,
    0x3feea47eb03a5585, 0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d, 0x3feee89f995ad3ad,
    0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069, 0x3fef5818dcfba487, 0x3fef7c97337b9b5f,
    0x3fefa4afa2a490da, 0x3fefd0765b6e4540,
};
constexpr double powerShift = 0x1.8p+47; // rounds to a multiple of 1/32
constexpr int powerTableMask = 31, powerTableShift = 47;
constexpr double p0 = 0x1.c6af84b912394p-5, p1 = 0x1.ebfce50fac4f3p-3, p2 = 0x1.62e42ff0c52d6p-1;
constexpr double largestPowerArgument = 64.0;

// 2^x of two lanes; sets the lanes the library must decide in `fallback`.
inline __attribute__ ((always_inline)) __m128d powerOfTwo (__m128d x, int& fallback) noexcept
{
    const __m128d outside = _mm_cmpnlt_pd (_mm_andnot_pd (splat (-0.0), x), splat (largestPowerArgument));
    const __m128d shifted = x + splat (powerShift);
    const __m128d r = x - (shifted - splat (powerShift));
    const __m128i k = _mm_castpd_si128 (shifted);
    const int i0 = _mm_cvtsi128_si32 (k) & powerTableMask;
    const int i1 = _mm_cvtsi128_si32 (_mm_shuffle_epi32 (k, _MM_SHUFFLE (3, 2, 3, 2))) & powerTableMask;
    const __m128i entries = _mm_set_epi64x (static_cast<long long> (powerTable[i1]), static_cast<long long> (powerTable[i0]));
    const __m128d scale = _mm_castsi128_pd (_mm_add_epi64 (entries, _mm_slli_epi64 (k, powerTableShift)));
    const __m128d v = ((splat (p0) * r + splat (p1)) * (r * r) + (splat (p2) * r + splat (1.0))) * scale;
    fallback = laneBits (_mm_or_pd (outside, nearRoundingBoundary (v)));
    return v;
}

__m128d loadPair (const float* p) { return _mm_cvtps_pd (_mm_castsi128_ps (_mm_loadl_epi64 (reinterpret_cast<const __m128i*> (p)))); }
__m128d loadPair (const double* p) { return _mm_loadu_pd (p); }
__m128d loadOne (const float* p) { return _mm_cvtps_pd (_mm_load_ss (p)); }
__m128d loadOne (const double* p) { return _mm_load_sd (p); }

// Runs kernel over x two lanes at a time; lanes it cannot decide take library (x). out may be x.
template <typename In, typename Kernel, typename Library>
inline __attribute__ ((always_inline)) void run (const In* x, float* out, int n, Kernel&& kernel, Library&& library) noexcept
{
    int i = 0;
    for (; i + 2 <= n; i += 2)
    {
        const In pair[] = { x[i], x[i + 1] };
        int fallback = 0;
        const __m128 v = _mm_cvtpd_ps (kernel (loadPair (pair), fallback));
        _mm_storel_epi64 (reinterpret_cast<__m128i*> (out + i), _mm_castps_si128 (v));
        if (fallback != 0)
            for (int k = 0; k < 2; ++k)
                if ((fallback >> k) & 1)
                    out[i + k] = library (pair[k]);
    }
    if (i < n)
    {
        const In last = x[i];
        int fallback = 0;
        _mm_store_ss (out + i, _mm_cvtpd_ps (kernel (loadOne (&last), fallback)));
        if ((fallback & 1) != 0)
            out[i] = library (last);
    }
}
} // namespace

// Each function also comes compiled for processors with AVX2 and FMA, chosen when the program
// loads: the same steps in fewer instructions. The fused multiply-adds round differently in
// the last place, which the margin to a rounding boundary covers.
#define VECTOR_MATHS_CLONES __attribute__ ((target_clones ("arch=x86-64-v3", "default")))

namespace VectorMaths
{
VECTOR_MATHS_CLONES void sines (const float* x, float* out, int n) noexcept
{
    run (x, out, n, [] (__m128d v, int& f) { return sineOrCosine<false> (v, f); }, [] (float v) { return std::sin (v); });
}

VECTOR_MATHS_CLONES void cosines (const float* x, float* out, int n) noexcept
{
    run (x, out, n, [] (__m128d v, int& f) { return sineOrCosine<true> (v, f); }, [] (float v) { return std::cos (v); });
}

VECTOR_MATHS_CLONES void powersOfTwo (const float* x, float* out, int n) noexcept
{
    run (x, out, n, [] (__m128d v, int& f) { return powerOfTwo (v, f); }, [] (float v) { return std::exp2 (v); });
}

VECTOR_MATHS_CLONES void tangentsToFloat (const double* x, float* out, int n) noexcept
{
    run (x, out, n, [] (__m128d v, int& f) { return tangent (v, f); }, [] (double v) { return static_cast<float> (std::tan (v)); });
}
} // namespace VectorMaths
