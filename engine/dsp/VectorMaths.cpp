#include "engine/dsp/VectorMaths.h"

#include "engine/dsp/LaneLoop.h"

#include <cmath>

namespace VectorMaths
{
void cosines (const float* x, float* out, int n) noexcept
{
    forEachLanes (x, out, n, [] (const FloatLanes& v) { return xsimd::cos (v); });
}

void powersOfTwo (const float* x, float* out, int n) noexcept
{
    forEachLanes (x, out, n, [] (const FloatLanes& v) { return xsimd::exp2 (v); });
}

void tangentsToFloat (const double* x, float* out, int n) noexcept
{
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<float> (std::tan (x[i]));
}
} // namespace VectorMaths
