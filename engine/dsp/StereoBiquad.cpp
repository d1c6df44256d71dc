#include "engine/dsp/StereoBiquad.h"

#include <xmmintrin.h>

void StereoBiquad::process (const float* coefficients, float* const* channels, size_t numChannels, size_t n) noexcept
{
    if (numChannels == 0 || n == 0)
        return;

    const bool stereo = numChannels > 1;
    float* const left = channels[0];
    float* const right = stereo ? channels[1] : channels[0];

    const __m128 b0 = _mm_set1_ps (coefficients[0]), b1 = _mm_set1_ps (coefficients[1]),
                 b2 = _mm_set1_ps (coefficients[2]), a1 = _mm_set1_ps (coefficients[3]),
                 a2 = _mm_set1_ps (coefficients[4]);
    __m128 s1 = _mm_load_ps (first.data()), s2 = _mm_load_ps (second.data());

    for (size_t i = 0; i < n; ++i)
    {
        const __m128 x = _mm_unpacklo_ps (_mm_load_ss (left + i), _mm_load_ss (right + i));
        const __m128 y = _mm_add_ps (_mm_mul_ps (b0, x), s1);
        s1 = _mm_add_ps (_mm_sub_ps (_mm_mul_ps (b1, x), _mm_mul_ps (a1, y)), s2);
        s2 = _mm_sub_ps (_mm_mul_ps (b2, x), _mm_mul_ps (a2, y));
        _mm_store_ss (left + i, y);
        if (stereo)
            _mm_store_ss (right + i, _mm_shuffle_ps (y, y, _MM_SHUFFLE (1, 1, 1, 1)));
    }

    if (stereo)
    {
        _mm_store_ps (first.data(), s1);
        _mm_store_ps (second.data(), s2);
    }
    else
    {
        _mm_store_ss (first.data(), s1);
        _mm_store_ss (second.data(), s2);
    }
}

void StereoBiquad::reset() noexcept
{
    first = {};
    second = {};
}
