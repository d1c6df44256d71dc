#include <gtest/gtest.h>

#include "engine/dsp/VectorMaths.h"
#include "tests/support/UlpDistance.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
constexpr std::int64_t boundUlps = 2;
constexpr float pi = 3.14159265f;

// Every 499th float pattern from 0 up to `top`, both signs, plus three floats either side of
// each edge.
std::vector<float> sweep (float top, std::initializer_list<float> edges)
{
    std::vector<float> x;
    for (std::uint32_t u = 0; u <= std::bit_cast<std::uint32_t> (top); u += 499)
        x.insert (x.end(), { std::bit_cast<float> (u), -std::bit_cast<float> (u) });
    for (const float e : edges)
        for (int k = -3; k <= 3; ++k)
            x.push_back (std::bit_cast<float> (std::bit_cast<std::uint32_t> (e) + static_cast<std::uint32_t> (k)));
    return x;
}
} // namespace

// Each kernel stays within 2 ulp of the exact function (worked in double and rounded) over the
// range its comment states, which holds what the stages pass: whole and half octaves of the
// power, tangents up to the highest cut-off. Worked in place with an odd length, so that the last
// floats run in a padded register.
TEST (VectorMaths, powersOfTwoAndTangentsStayWithinTheirBounds)
{
    struct Case
    {
        const char* name;
        void (*kernel) (const float*, float*, int);
        double (*exact) (double);
        std::vector<float> inputs;
    };
    const Case cases[] = {
        { "exp2", VectorMaths::powersOfTwo, [] (double v) { return std::exp2 (v); },
          sweep (16.0f, { 1.0f / 64, 1.0f / 32, 0.5f, 1.0f, 2.0f }) },
        { "tan", VectorMaths::tangents, [] (double v) { return std::tan (v); },
          sweep (0.45f * pi, { pi / 4, 0.45f * pi, 0x1p-12f }) },
    };
    for (const auto& c : cases)
    {
        auto inputs = c.inputs;
        if (inputs.size() % 2 == 0)
            inputs.push_back (0.5f);
        auto out = inputs;
        c.kernel (out.data(), out.data(), static_cast<int> (out.size()));
        for (size_t j = 0; j < inputs.size(); ++j)
        {
            const auto exact = static_cast<float> (c.exact (inputs[j]));
            ASSERT_LE (ulpDistance (out[j], exact), boundUlps) << c.name << " x " << inputs[j] << " gives " << out[j] << ", exact " << exact;
        }
    }
}

// The cosine of turns stays within 3e-7 of the exact cosine over the range its comment states,
// at its zeros, peaks and troughs and either side of each, worked in place with an odd length.
TEST (VectorMaths, cosinesOfTurnsStayWithinTheirBound)
{
    constexpr double bound = 3e-7;
    auto inputs = sweep (std::numeric_limits<float>::max(), { 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 2.0f, 0x1p-12f, 0x1p23f, 0x1p31f });
    if (inputs.size() % 2 == 0)
        inputs.push_back (0.125f);
    auto out = inputs;
    VectorMaths::cosinesOfTurns (out.data(), out.data(), static_cast<int> (out.size()));
    for (size_t j = 0; j < inputs.size(); ++j)
    {
        // The whole turns taken off first (exactly), as a double's 2 pi t loses them from 2^30 up.
        const double exact = std::cos (2.0 * std::acos (-1.0) * std::remainder (static_cast<double> (inputs[j]), 1.0));
        ASSERT_LE (std::abs (out[j] - exact), bound) << "turns " << inputs[j] << " give " << out[j] << ", exact " << exact;
    }
}
