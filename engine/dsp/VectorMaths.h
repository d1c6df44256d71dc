#pragma once

// Cosines, powers of two and tangents of whole arrays, for the stages that modulate a
// setting at every sample. The bounds hold over the ranges the engine passes, and the tests
// check them there.
namespace VectorMaths
{
// out[i] = cos (2 pi t[i]) for t in turns, within 3e-7 of the exact cosine for every finite t
// (the LFOs pass phases plus offsets, a few turns): the whole turns taken off exactly, then a polynomial of
// the quarter turn, four lanes at a time, about three times faster than xsimd's cosine of the
// angle (which needs the angle's rounding and its own reduction). In each function out may be t.
void cosinesOfTurns (const float* t, float* out, int n) noexcept;

// out[i] = 2^x[i], within 2 ulp of the exact power for |x| <= 16 (the swept cut-offs pass at
// most two octaves): xsimd's. Out may be x.
void powersOfTwo (const float* x, float* out, int n) noexcept;

// out[i] = tan (x[i]), within 2 ulp of the exact tangent for 0 <= x <= 0.45 pi (the filters pass
// pi cut-off / rate, their cut-offs below 0.45 of the rate): xsimd's, four lanes at a time, about
// four times faster than the C library's loop. Out may be x.
void tangents (const float* x, float* out, int n) noexcept;
} // namespace VectorMaths
