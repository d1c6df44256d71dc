#pragma once

// tanh of a block of floats, four lanes at a time through xsimd: within 2 ulp of std::tanh
// (glibc's tanhf, itself within 1 ulp of the exact value) over all floats, at a fifth of the
// cost of calling it for every sample (a fifth of the default patch's time went there).
namespace VectorTanh
{
// Replaces each of the n samples by its tanh.
void inPlace (float* data, int n) noexcept;
} // namespace VectorTanh
