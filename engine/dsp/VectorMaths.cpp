#include "engine/dsp/VectorMaths.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

// The sine and cosine follow the steps of the C library's sinf/cosf (its quadrant reduction
// and its polynomials, with their constants) in double precision, and the power of two those
// of its exp2f (a table of 2^(i/32) and a cubic); the tangent reduces to +-pi/4 and divides
// Taylor series of the sine and cosine, accurate to a few units in the last place. The float
// rounding of a lane is trusted only away from a rounding boundary.
// Four lanes at a time in the compilers' generic vectors (GCC and Clang), whose operators are
// the element-wise IEEE operations and whose comparisons give lane masks of all ones or zeros.
// Every function giving a vector is inlined into the exported functions below, so no vector
// crosses a call, and the warning about how such a call would return it does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace
{
using Doubles = double __attribute__ ((vector_size (32)));
using Masks = long long __attribute__ ((vector_size (32)));
using Floats = float __attribute__ ((vector_size (16)));
using Ints = int __attribute__ ((vector_size (16)));
// Bit patterns are added as unsigned, so that a lane outside the range wraps instead of overflowing.
using Words = unsigned long long __attribute__ ((vector_size (32)));
using UnsignedInts = unsigned __attribute__ ((vector_size (16)));
constexpr int lanes = 4;

// How close (in units in the last place of the double) a lane may come to a midpoint between
// two floats before the library decides it. Covers the reduction's rounding of n x pi/2 and
// the library's own contracted multiply-adds.
constexpr long long boundaryMargin = 1 << 13;
// Bits a double loses when rounded to float, and the pattern of a midpoint among them.
constexpr long long droppedBits = 0x1fffffff;
constexpr long long midpoint = 0x10000000;
constexpr long long signBit = static_cast<long long> (0x8000000000000000ull);

// A sine lane from a reduced argument below this (a result near zero) goes to the library:
// the reduction's rounding would be large against it.
constexpr double smallReduced = 0x1p-10;
// The library returns x or 1 exactly for arguments below this, and reduces differently from 64 up.
constexpr double tinyArgument = 0x1p-12;
constexpr double largeArgument = 64.0;

constexpr double halfPiInverseScaled = 0x1.45f306dc9c883p+23; // 2/pi x 2^24: the quadrant in bits 24 and up
constexpr double halfPi = 0x1.921fb54442d18p0;
constexpr unsigned quadrantRounding = 0x800000;
constexpr int quadrantShift = 24;
constexpr double c0 = 1.0, c1 = -0x1.ffffffd0c621cp-2, c2 = 0x1.55553e1068f19p-5,
                 c3 = -0x1.6c087e89a359dp-10, c4 = 0x1.99343027bf8c3p-16;
constexpr double s1 = -0x1.555545995a603p-3, s2 = 0x1.1107605230bc4p-7, s3 = -0x1.994eb3774cf24p-13;

constexpr double quarterPi = 0x1.921fb54442d18p-1;
constexpr double halfPiHigh = 0x1.921fb54442d18p0, halfPiLow = 0x1.1a62633145c07p-54;
constexpr double largestTangentArgument = 1.5;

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
constexpr unsigned long long powerTableMask = 31;
constexpr int powerTableShift = 47;
constexpr double p0 = 0x1.c6af84b912394p-5, p1 = 0x1.ebfce50fac4f3p-3, p2 = 0x1.62e42ff0c52d6p-1;
constexpr double largestPowerArgument = 64.0;

#define VECTOR_MATHS_INLINE inline __attribute__ ((always_inline))

VECTOR_MATHS_INLINE Masks bits (const Doubles& v) { return reinterpret_cast<Masks> (v); }
VECTOR_MATHS_INLINE Doubles fromBits (const Masks& m) { return reinterpret_cast<Doubles> (m); }
VECTOR_MATHS_INLINE Doubles magnitude (const Doubles& v) { return fromBits (bits (v) & ~signBit); }
VECTOR_MATHS_INLINE Doubles select (const Masks& m, const Doubles& yes, const Doubles& no) { return fromBits ((bits (yes) & m) | (bits (no) & ~m)); }
VECTOR_MATHS_INLINE Doubles flipSign (const Doubles& v, const Masks& m) { return fromBits (bits (v) ^ (m & signBit)); }

// The lanes whose value lies within boundaryMargin of a float rounding boundary.
VECTOR_MATHS_INLINE Masks nearRoundingBoundary (const Doubles& v)
{
    const Masks d = (bits (v) & droppedBits) - (midpoint - boundaryMargin);
    return (d >= 0) & (d <= 2 * boundaryMargin);
}

// sin (x) or cos (x); sets the lanes the library must decide in `fallback`.
template <bool cosine>
VECTOR_MATHS_INLINE Doubles sineOrCosine (const Doubles& x, Masks& fallback)
{
    const Doubles ax = magnitude (x);
    // Outside the range, and NaN.
    const Masks outside = ~((ax >= tinyArgument) & (ax < largeArgument));

    // A lane beyond int's range converted would be undefined; it goes to the library anyway.
    const Ints scaled = __builtin_convertvector (select (outside, Doubles {}, x) * halfPiInverseScaled, Ints);
    const Ints quadrant = reinterpret_cast<Ints> (reinterpret_cast<UnsignedInts> (scaled) + quadrantRounding) >> quadrantShift;
    const Doubles r = x - __builtin_convertvector (quadrant, Doubles) * halfPi;
    const Doubles r2 = r * r;

    const Doubles r3 = r * r2;
    const Doubles sinPoly = (r + r3 * s1) + (r3 * r2) * (s2 + r2 * s3);
    const Doubles r4 = r2 * r2;
    const Doubles cosPoly = (c0 + r2 * c1) + r4 * c2 + (r4 * r2) * (c3 + r2 * c4);

    const Masks q = __builtin_convertvector (quadrant, Masks);
    const Masks odd = (q & 1) != 0, second = (q & 2) != 0;
    const Masks usesSine = cosine ? odd : ~odd;
    const Masks flip = cosine ? odd ^ second : second;
    const Doubles v = flipSign (select (usesSine, sinPoly, cosPoly), flip);

    const Masks nearZero = usesSine & (q != 0) & (magnitude (r) < smallReduced);
    fallback = outside | nearZero | nearRoundingBoundary (v);
    return v;
}

// tan (x); sets the lanes the library must decide in `fallback`.
VECTOR_MATHS_INLINE Doubles tangent (const Doubles& x, Masks& fallback)
{
    const Masks outside = ~((x >= 0.0) & (x <= largestTangentArgument));
    // Above pi/4, tan x = -cos r / sin r with r = x - pi/2 (exact: the two are within a factor of 2).
    const Masks above = x > quarterPi;
    const Doubles r = select (above, (x - halfPiHigh) - halfPiLow, x);
    const Doubles z = r * r;

    // Taylor series to r^17 and r^16: the first terms left out are below 2^-58 of the result.
    constexpr double sinTerms[] = { -1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880, -1.0 / 39916800,
                                    1.0 / 6227020800.0, -1.0 / 1307674368000.0, 1.0 / 355687428096000.0 };
    constexpr double cosTerms[] = { -1.0 / 2, 1.0 / 24, -1.0 / 720, 1.0 / 40320, -1.0 / 3628800,
                                    1.0 / 479001600, -1.0 / 87178291200.0, 1.0 / 20922789888000.0 };
    constexpr int terms = static_cast<int> (std::size (sinTerms));
    Doubles ps = Doubles {} + sinTerms[terms - 1], pc = Doubles {} + cosTerms[terms - 1];
    for (int k = terms - 2; k >= 0; --k)
    {
        ps = sinTerms[k] + z * ps;
        pc = cosTerms[k] + z * pc;
    }
    const Doubles sine = r + (r * z) * ps;
    const Doubles cosine = 1.0 + z * pc;

    const Doubles v = select (above, flipSign (cosine, above), sine) / select (above, sine, cosine);
    fallback = outside | nearRoundingBoundary (v);
    return v;
}

// 2^x; sets the lanes the library must decide in `fallback`.
VECTOR_MATHS_INLINE Doubles powerOfTwo (const Doubles& x, Masks& fallback)
{
    const Masks outside = ~(magnitude (x) < largestPowerArgument);
    const Doubles shifted = x + powerShift;
    const Doubles r = x - (shifted - powerShift);
    const Words k = reinterpret_cast<Words> (shifted);
    const Words index = k & powerTableMask;
    const Words entries = { powerTable[index[0]], powerTable[index[1]], powerTable[index[2]], powerTable[index[3]] };
    const Doubles scale = reinterpret_cast<Doubles> (entries + (k << powerTableShift));
    const Doubles v = ((p0 * r + p1) * (r * r) + (p2 * r + 1.0)) * scale;
    fallback = outside | nearRoundingBoundary (v);
    return v;
}

VECTOR_MATHS_INLINE Doubles toDoubles (const float* x)
{
    Floats f;
    std::memcpy (&f, x, sizeof f);
    return __builtin_convertvector (f, Doubles);
}

VECTOR_MATHS_INLINE Doubles toDoubles (const double* x)
{
    Doubles d;
    std::memcpy (&d, x, sizeof d);
    return d;
}

// Four lanes of x into out; lanes the kernel cannot decide take library (x).
template <typename In, typename Library>
VECTOR_MATHS_INLINE void runLanes (const In* x, float* out, Doubles (&kernel) (const Doubles&, Masks&), Library& library)
{
    const Doubles in = toDoubles (x);
    Masks fallback;
    const Floats v = __builtin_convertvector (kernel (in, fallback), Floats);
    float result[lanes];
    std::memcpy (result, &v, sizeof result);
    if ((fallback[0] | fallback[1] | fallback[2] | fallback[3]) != 0)
        for (int k = 0; k < lanes; ++k)
            if (fallback[k] != 0)
                result[k] = library (static_cast<In> (in[k])); // the lane holds the input exactly
    std::memcpy (out, result, sizeof result);
}

// Runs kernel over x four lanes at a time. out may be x.
template <typename In, typename Library>
VECTOR_MATHS_INLINE void run (const In* x, float* out, int n, Doubles (&kernel) (const Doubles&, Masks&), Library&& library)
{
    int i = 0;
    for (; i + lanes <= n; i += lanes)
        runLanes (x + i, out + i, kernel, library);
    if (i < n)
    {
        // The last lanes of a length that is not a multiple of four repeat its last value.
        In in[lanes];
        float result[lanes];
        for (int k = 0; k < lanes; ++k)
            in[k] = x[i + k < n ? i + k : n - 1];
        runLanes (in, result, kernel, library);
        std::copy (result, result + (n - i), out + i);
    }
}
} // namespace

namespace VectorMaths
{
void sines (const float* x, float* out, int n) noexcept
{
    run (x, out, n, sineOrCosine<false>, [] (float v) { return std::sin (v); });
}

void cosines (const float* x, float* out, int n) noexcept
{
    run (x, out, n, sineOrCosine<true>, [] (float v) { return std::cos (v); });
}

void powersOfTwo (const float* x, float* out, int n) noexcept
{
    run (x, out, n, powerOfTwo, [] (float v) { return std::exp2 (v); });
}

void tangentsToFloat (const double* x, float* out, int n) noexcept
{
    run (x, out, n, tangent, [] (double v) { return static_cast<float> (std::tan (v)); });
}
} // namespace VectorMaths
