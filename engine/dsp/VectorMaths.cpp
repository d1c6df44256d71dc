#include "engine/dsp/VectorMaths.h"

#include "engine/dsp/LaneLoop.h"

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

void tangents (const float* x, float* out, int n) noexcept
{
    forEachLanes (x, out, n, [] (const FloatLanes& v) { return xsimd::tan (v); });
}
} // namespace VectorMaths
