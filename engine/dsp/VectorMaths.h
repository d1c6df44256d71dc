#pragma once

// Cosines, powers of two and tangents of whole arrays, for the stages that modulate a
// setting at every sample. The bounds hold over the ranges the engine passes, and the tests
// check them there.
namespace VectorMaths
{
// out[i] = cos (x[i]), within 2 ulp of the exact cosine for |x| <= 8 (the LFOs pass 0 to 2 pi):
// xsimd's, four lanes at a time, faster than the C library's loop. In each function out may be x.
void cosines (const float* x, float* out, int n) noexcept;

// out[i] = 2^x[i], within 2 ulp of the exact power for |x| <= 16 (the swept cut-offs pass at
// most two octaves): xsimd's.
void powersOfTwo (const float* x, float* out, int n) noexcept;

// out[i] = tan (x[i]), within 2 ulp of the exact tangent for 0 <= x <= 0.45 pi (the filters pass
// pi cut-off / rate, their cut-offs below 0.45 of the rate): xsimd's, four lanes at a time, about
// four times faster than the C library's loop.
void tangents (const float* x, float* out, int n) noexcept;
} // namespace VectorMaths
