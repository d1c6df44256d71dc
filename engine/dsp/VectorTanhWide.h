#pragma once

namespace VectorTanh
{
// Replaces each of the n samples by its tanh, eight at a time in AVX2 registers; only on a
// processor that has them (wideAvailable()).
void inPlaceWide (float* data, int n) noexcept;
} // namespace VectorTanh
