#pragma once

#include "engine/dsp/FloatLanes.h"

#include <algorithm>

// Runs f (a function of FloatLanes) over the n floats of x into out (which may be x), a
// register at a time; the last few run in a register padded with copies of the last float,
// so that each float gets the result it gets inside a run.
template <typename Function>
inline void forEachLanes (const float* x, float* out, int n, Function&& f) noexcept
{
    constexpr int w = static_cast<int> (FloatLanes::size);
    int i = 0;
    for (; i + w <= n; i += w)
        f (xsimd::load_unaligned (x + i)).store_unaligned (out + i);
    if (i == n)
        return;
    float tail[w];
    for (int k = 0; k < w; ++k)
        tail[k] = x[std::min (i + k, n - 1)];
    f (xsimd::load_unaligned (tail)).store_unaligned (tail);
    std::copy (tail, tail + (n - i), out + i);
}
