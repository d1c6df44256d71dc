#pragma once

#include <xsimd/xsimd.hpp>

#include <type_traits>

// Four float lanes in the narrowest vector registers of the target (SSE2 on x86-64, NEON on
// ARM), whatever wider ones the compiler is allowed: the kernels that run a stereo pair in two
// lanes, or two stages of it in four, are laid out for four.
using FloatLanes = xsimd::make_sized_batch_t<float, 4>;
static_assert (! std::is_void_v<FloatLanes>, "this target has no four-lane float registers");

namespace floatLanes
{
using Bools = FloatLanes::batch_bool_type;
// The same register seen as two pairs of floats.
using Pairs = xsimd::batch<double, FloatLanes::arch_type>;

// Lanes 0 and 1 of a, then lanes 0 and 1 of b.
inline FloatLanes lowPairs (const FloatLanes& a, const FloatLanes& b) noexcept
{
    return xsimd::bitwise_cast<FloatLanes> (xsimd::zip_lo (xsimd::bitwise_cast<Pairs> (a), xsimd::bitwise_cast<Pairs> (b)));
}

// Lanes 2 and 3 of a, then lanes 2 and 3 of b.
inline FloatLanes highPairs (const FloatLanes& a, const FloatLanes& b) noexcept
{
    return xsimd::bitwise_cast<FloatLanes> (xsimd::zip_hi (xsimd::bitwise_cast<Pairs> (a), xsimd::bitwise_cast<Pairs> (b)));
}

// Four rows of four lanes become four columns: lane j of row i goes to lane i of row j.
inline void transpose (FloatLanes& a, FloatLanes& b, FloatLanes& c, FloatLanes& d) noexcept
{
    const auto ab = xsimd::zip_lo (a, b), abHigh = xsimd::zip_hi (a, b);
    const auto cd = xsimd::zip_lo (c, d), cdHigh = xsimd::zip_hi (c, d);
    a = lowPairs (ab, cd);
    b = highPairs (ab, cd);
    c = lowPairs (abHigh, cdHigh);
    d = highPairs (abHigh, cdHigh);
}

// Lanes 0 and 1 of a, then lanes 2 and 3 of b.
inline FloatLanes join (const FloatLanes& a, const FloatLanes& b) noexcept
{
    return xsimd::select (Bools { true, true, false, false }, a, b);
}

// A stereo sample in lanes 0 and 1, the others 0.
inline FloatLanes pair (float left, float right) noexcept { return FloatLanes { left, right, 0.0f, 0.0f }; }
} // namespace floatLanes
