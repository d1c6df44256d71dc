#pragma once

#include <cmath>
#include <emmintrin.h>

// Whether any of the n samples is NaN or beyond +-limit (an infinite limit finds NaN alone),
// four samples to a step: the compiler keeps such a loop scalar, and the check runs over every
// block whether or not it finds anything.
inline bool anyBeyond (const float* x, int n, float limit) noexcept
{
    const __m128 magnitude = _mm_castsi128_ps (_mm_set1_epi32 (0x7fffffff));
    const __m128 bound = _mm_set1_ps (limit);
    __m128 beyond = _mm_setzero_ps();
    int i = 0;
    for (; i + 4 <= n; i += 4)
        beyond = _mm_or_ps (beyond, _mm_cmpnle_ps (_mm_and_ps (_mm_loadu_ps (x + i), magnitude), bound));
    bool found = _mm_movemask_ps (beyond) != 0;
    for (; i < n; ++i)
        found |= ! (std::abs (x[i]) <= limit);
    return found;
}

// Whether any of the n samples is -0 (which compares equal to +0, so only its bits tell).
inline bool anyNegativeZero (const float* x, int n) noexcept
{
    constexpr int negativeZero = static_cast<int> (0x80000000u);
    const __m128i pattern = _mm_set1_epi32 (negativeZero);
    __m128i found = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= n; i += 4)
        found = _mm_or_si128 (found, _mm_cmpeq_epi32 (_mm_castps_si128 (_mm_loadu_ps (x + i)), pattern));
    bool any = _mm_movemask_epi8 (found) != 0;
    for (; i < n; ++i)
        any |= x[i] == 0.0f && std::signbit (x[i]);
    return any;
}
