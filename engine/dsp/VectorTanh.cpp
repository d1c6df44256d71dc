/*
 * Applies tanh in place, handing each lane batch to xsimd.
 */
#include "engine/dsp/VectorTanh.h"

#include "engine/dsp/LaneLoop.h"

namespace VectorTanh
{
void inPlace (float* data, int n) noexcept
{
    forEachLanes (data, data, n, [] (const FloatLanes& v) { return xsimd::tanh (v); });
}
} // namespace VectorTanh
