#include "engine/dsp/VectorMaths.h"

#include "engine/dsp/LaneLoop.h"

#include <array>

namespace VectorMaths
{
namespace
{
// sin (2 pi u) = u (c1 + u^2 (c3 + ...)) for |u| <= 1/4, the Taylor series to u^13: its
// remainder there is below 7e-10, so the floats' roundings make the whole error.
constexpr std::array<float, 7> sineOfTurnsTerms { 6.28318531f, -41.3417022f, 81.6052493f, -76.7058597f,
                                                  42.0586939f, -15.0946426f, 3.81995258f };
} // namespace

void cosinesOfTurns (const float* t, float* out, int n) noexcept
{
    forEachLanes (t, out, n, [] (const FloatLanes& turns)
    {
        // The distance to the nearest whole turn, exact, then cos (2 pi r) = sin (2 pi (1/4 - |r|)).
        // From 2^23 up every float is a whole number of turns (and would overflow the int).
        const FloatLanes fraction = turns - xsimd::batch_cast<float> (xsimd::nearbyint_as_int (turns));
        const FloatLanes r = xsimd::select (xsimd::abs (turns) < FloatLanes (0x1p23f), fraction, FloatLanes (0.0f));
        const FloatLanes u = FloatLanes (0.25f) - xsimd::abs (r);
        const FloatLanes u2 = u * u;
        FloatLanes p (sineOfTurnsTerms.back());
        for (auto term = sineOfTurnsTerms.rbegin() + 1; term != sineOfTurnsTerms.rend(); ++term)
            p = p * u2 + FloatLanes (*term);
        return p * u;
    });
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
