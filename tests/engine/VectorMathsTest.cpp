#include <gtest/gtest.h>

#include "engine/dsp/TptFilter.h"
#include "engine/dsp/VectorMaths.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float pi = 3.14159265f;

float fromBits (std::uint32_t u) { return std::bit_cast<float> (u); }
std::uint32_t bitsOf (float x) { return std::bit_cast<std::uint32_t> (x); }

// Every 499th float pattern from 0 up to `top`, both signs, plus three floats either side of
// each edge.
std::vector<float> sweep (float top, std::initializer_list<float> edges)
{
    std::vector<float> x;
    for (std::uint32_t u = 0; u <= bitsOf (top); u += 499)
        x.insert (x.end(), { fromBits (u), -fromBits (u) });
    for (const float e : edges)
        for (int k = -3; k <= 3; ++k)
            x.push_back (fromBits (bitsOf (e) + static_cast<std::uint32_t> (k)));
    x.insert (x.end(), { 0.0f, -0.0f, nan, infinity, -infinity });
    return x;
}

template <typename In>
void expectLibraryBits (const std::vector<In>& x, const std::vector<float>& out, float (*library) (In), const char* name)
{
    for (size_t j = 0; j < x.size(); ++j)
    {
        const float expected = library (x[j]);
        if (std::isnan (expected))
            ASSERT_TRUE (std::isnan (out[j])) << name << " x " << x[j];
        else
            ASSERT_EQ (bitsOf (out[j]), bitsOf (expected)) << name << " x " << x[j];
    }
}
} // namespace

// Each kernel gives the library's bits through and beyond the range the engine uses (the
// LFO and chorus phases, two octaves of swing): lanes near a float rounding boundary, near a
// zero of the sine or cosine, below 2^-12 and from 64 up, NaN and infinities go to the
// library. Worked in place with an odd length, so the last lane runs alone.
TEST (VectorMaths, sinesCosinesAndPowersOfTwoGiveTheLibrarysBits)
{
    struct Case
    {
        const char* name;
        void (*kernel) (const float*, float*, int);
        float (*library) (float);
        std::vector<float> inputs;
    };
    const Case cases[] = {
        { "sin", VectorMaths::sines, [] (float v) { return std::sin (v); },
          sweep (100.0f, { pi, pi / 2, 2 * pi, 0x1p-12f, 64.0f, 1e-30f }) },
        { "cos", VectorMaths::cosines, [] (float v) { return std::cos (v); },
          sweep (100.0f, { pi, pi / 2, 1.5f * pi, 2 * pi, 0x1p-12f, 64.0f }) },
        { "exp2", VectorMaths::powersOfTwo, [] (float v) { return std::exp2 (v); },
          sweep (200.0f, { 1.0f / 64, 1.0f / 32, 1.0f, 2.0f, 64.0f, 128.0f, -126.0f, -150.0f }) },
    };
    for (const auto& c : cases)
    {
        auto inputs = c.inputs;
        if (inputs.size() % 2 == 0)
            inputs.push_back (0.5f);
        auto out = inputs;
        c.kernel (out.data(), out.data(), static_cast<int> (out.size()));
        expectLibraryBits (inputs, out, c.library, c.name);
    }
}

// The tangents of the filters' arguments (every 97th float cut-off from 1 Hz to 0.45 of the
// rate at the lowest and highest rates) round to the library's floats, as do the range's
// ends, the arguments beyond them and NaN.
TEST (VectorMaths, tangentsRoundToTheLibrarysFloats)
{
    std::vector<double> x;
    for (const double rate : { 22050.0, 44100.0, 192000.0 })
        for (std::uint32_t u = bitsOf (1.0f); u <= bitsOf (static_cast<float> (0.45 * rate)); u += 97)
            x.push_back (TptTuning::tangentArgument (fromBits (u), rate));
    for (const double e : { 0.0, 0.785398163397448, 1.5, 1.5000000000000002, 1.6, -1e-300, 1e-300 })
        x.push_back (e);
    x.push_back (std::numeric_limits<double>::quiet_NaN());

    std::vector<float> out (x.size());
    VectorMaths::tangentsToFloat (x.data(), out.data(), static_cast<int> (x.size()));
    expectLibraryBits<double> (x, out, [] (double v) { return static_cast<float> (std::tan (v)); }, "tan");
}
