#include "engine/lfo/PerSampleLfo.h"

#include <algorithm>
#include <emmintrin.h>

#include "engine/dsp/VectorMaths.h"

namespace
{
// Floats this large or larger are whole numbers, and their floor and ceiling themselves.
constexpr float wholeFloats = 8388608.0f;

// Four lanes of the truncation of x towards zero, for lanes below wholeFloats in magnitude.
__m128 truncated (__m128 x) noexcept { return _mm_cvtepi32_ps (_mm_cvttps_epi32 (x)); }

// lfoWave::wrap in four lanes: the same steps on the same masks, floor and ceiling taken by
// truncation where the lane is not already whole.
__m128 wrapped (__m128 x) noexcept
{
    const __m128 one = _mm_set1_ps (1.0f), zero = _mm_setzero_ps(), whole = _mm_set1_ps (wholeFloats);
    const __m128 signBit = _mm_set1_ps (-0.0f);

    // At or above 1, truncation is the floor.
    const __m128 above = _mm_cmpge_ps (x, one);
    const __m128 floor = _mm_or_ps (_mm_and_ps (_mm_cmpge_ps (x, whole), x),
                                    _mm_andnot_ps (_mm_cmpge_ps (x, whole), truncated (x)));
    x = _mm_or_ps (_mm_and_ps (above, _mm_sub_ps (x, floor)), _mm_andnot_ps (above, x));

    const __m128 below = _mm_cmplt_ps (x, zero);
    const __m128 y = _mm_xor_ps (x, signBit);
    const __m128 t = truncated (y);
    const __m128 rounded = _mm_add_ps (t, _mm_and_ps (_mm_cmplt_ps (t, y), one));
    const __m128 wholeY = _mm_cmpge_ps (y, whole);
    const __m128 ceiling = _mm_or_ps (_mm_and_ps (wholeY, y), _mm_andnot_ps (wholeY, rounded));
    return _mm_or_ps (_mm_and_ps (below, _mm_add_ps (x, ceiling)), _mm_andnot_ps (below, x));
}
} // namespace

void PerSampleLfo::cosineArguments (float* arguments, int n) noexcept
{
    const __m128 end = _mm_set1_ps (endPhase), steps = _mm_set1_ps (step), offsets = _mm_set1_ps (offset);
    const __m128 turn = _mm_set1_ps (juce::MathConstants<float>::twoPi);
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        const __m128i counts = _mm_sub_epi32 (_mm_set1_epi32 (remaining - i), _mm_setr_epi32 (0, 1, 2, 3));
        const __m128 phase = _mm_sub_ps (end, _mm_mul_ps (_mm_cvtepi32_ps (counts), steps));
        _mm_storeu_ps (arguments + i, _mm_mul_ps (turn, wrapped (_mm_add_ps (phase, offsets))));
    }
    for (; i < n; ++i)
    {
        const float phase = endPhase - static_cast<float> (remaining - i) * step;
        arguments[i] = juce::MathConstants<float>::twoPi * lfoWave::wrap (phase + offset);
    }
    remaining -= n;
}

void PerSampleLfo::scaleSwings (const float* cosines, const float* depths, float* swings, int n) const noexcept
{
    const float s = scale;
    const __m128 half = _mm_set1_ps (0.5f), scales = _mm_set1_ps (s), least = _mm_set1_ps (minDepth);
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        const __m128 d = _mm_loadu_ps (depths + i);
        const __m128 raised = _mm_add_ps (_mm_mul_ps (half, _mm_loadu_ps (cosines + i)), half);
        const __m128 swing = _mm_mul_ps (_mm_mul_ps (_mm_sub_ps (raised, half), scales), d);
        // Not at or below the least depth, as the scalar test reads, so that NaN keeps its swing.
        _mm_storeu_ps (swings + i, _mm_and_ps (_mm_cmpnle_ps (d, least), swing));
    }
    for (; i < n; ++i)
    {
        const float swing = (lfoWave::raisedCosine (cosines[i]) - 0.5f) * s * depths[i];
        swings[i] = depths[i] <= minDepth ? 0.0f : swing;
    }
}

void PerSampleLfo::fill (float* swings, int n) noexcept
{
    if (! active || shape != lfoWave::raisedCosineShape)
    {
        for (int i = 0; i < n; ++i)
            swings[i] = next();
        return;
    }

    constexpr int stretch = 64;
    float depths[stretch], cosines[stretch];
    // The depth ramp advances in a local copy, which stays in registers.
    auto ramp = depth;
    for (int start = 0; start < n; start += stretch)
    {
        const int m = std::min (stretch, n - start);
        float* arguments = swings + start;
        // A ramp standing still gives its target at every step.
        if (ramp.isSmoothing())
            for (int i = 0; i < m; ++i)
                depths[i] = ramp.getNextValue();
        else
            std::fill_n (depths, m, ramp.getTargetValue());
        cosineArguments (arguments, m);
        VectorMaths::cosines (arguments, cosines, m);
        scaleSwings (cosines, depths, arguments, m);
    }
    depth = ramp;
}
