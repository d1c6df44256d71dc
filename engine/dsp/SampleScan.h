#pragma once

#include "engine/dsp/FloatLanes.h"

#include <cmath>
#include <cstdint>

// Four samples to a step: the scans run over every block whether or not they find anything,
// and GCC keeps them scalar written as plain loops.

// Whether any of the n samples is NaN or beyond +-limit (an infinite limit finds NaN alone).
inline bool anyBeyond (const float* x, int n, float limit) noexcept
{
    constexpr int w = static_cast<int> (FloatLanes::size);
    const FloatLanes bound (limit);
    floatLanes::Bools beyond (false);
    int i = 0;
    for (; i + w <= n; i += w)
        beyond = beyond || ! (xsimd::abs (xsimd::load_unaligned (x + i)) <= bound);
    bool found = xsimd::any (beyond);
    for (; i < n; ++i)
        found |= ! (std::abs (x[i]) <= limit);
    return found;
}

// Whether any of the n samples is -0 (which compares equal to +0, so only its bits tell).
inline bool anyNegativeZero (const float* x, int n) noexcept
{
    using Words = xsimd::batch<std::uint32_t, FloatLanes::arch_type>;
    constexpr int w = static_cast<int> (Words::size);
    constexpr std::uint32_t negativeZero = 0x80000000u;
    const Words pattern (negativeZero);
    typename Words::batch_bool_type found (false);
    int i = 0;
    for (; i + w <= n; i += w)
        found = found || xsimd::bitwise_cast<Words> (xsimd::load_unaligned (x + i)) == pattern;
    bool any = xsimd::any (found);
    for (; i < n; ++i)
        any |= x[i] == 0.0f && std::signbit (x[i]);
    return any;
}
