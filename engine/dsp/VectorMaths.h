#pragma once

// Sines, cosines, tangents and powers of two of whole arrays, four lanes of double precision at
// a time, giving the C library's own results bit for bit. Each lane's double result lies within
// a few units in the last place of the value the library rounds to float; where it lies close
// enough to a rounding boundary between two floats for that to matter (about one lane in
// 30,000), or the argument is outside the range the kernel reduces, that lane is passed to the
// library.
namespace VectorMaths
{
// out[i] = std::sin (x[i]) for float x. In each function out may be x.
void sines (const float* x, float* out, int n) noexcept;

// out[i] = std::cos (x[i]) for float x.
void cosines (const float* x, float* out, int n) noexcept;

// out[i] = static_cast<float> (std::tan (x[i])) for double x: exact lanes for 0 <= x <= 1.5.
void tangentsToFloat (const double* x, float* out, int n) noexcept;

// out[i] = std::exp2 (x[i]) for float x: exact lanes for |x| < 64.
void powersOfTwo (const float* x, float* out, int n) noexcept;
} // namespace VectorMaths
