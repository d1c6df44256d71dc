#include <gtest/gtest.h>

#include "engine/dsp/VectorTanh.h"
#include "tests/support/UlpDistance.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
constexpr std::int64_t tanhBoundUlps = 2;
} // namespace

// Within 2 ulp of std::tanh over the floats: a sweep through the bit patterns (a stride that
// hits odd mantissas and all exponents), both signs, zeros, denormals, where tanh leaves its
// linear start and where it saturates; infinities give +-1 and NaN stays NaN.
TEST (VectorTanh, staysWithinTwoUlpOfStdTanh)
{
    std::vector<float> inputs;
    for (std::uint64_t u = 0; u < 0x7f800000u; u += 997)
        inputs.push_back (std::bit_cast<float> (static_cast<std::uint32_t> (u)));
    for (const float edge : { 0x1p-12f, 0.55f, 1.0f, 9.0f, 22.0f })
        for (int k = -3; k <= 3; ++k)
            inputs.push_back (std::bit_cast<float> (std::bit_cast<std::uint32_t> (edge) + static_cast<std::uint32_t> (k)));
    inputs.push_back (std::numeric_limits<float>::denorm_min());
    inputs.push_back (std::numeric_limits<float>::max());
    inputs.push_back (std::numeric_limits<float>::infinity());
    const auto count = inputs.size();
    for (size_t j = 0; j < count; ++j)
        inputs.push_back (-inputs[j]);
    inputs.push_back (std::numeric_limits<float>::quiet_NaN());

    auto outputs = inputs;
    VectorTanh::inPlace (outputs.data(), static_cast<int> (outputs.size()));
    std::int64_t worst = 0;
    for (size_t j = 0; j < inputs.size(); ++j)
    {
        const float expected = std::tanh (inputs[j]);
        if (std::isnan (expected))
        {
            ASSERT_TRUE (std::isnan (outputs[j]));
            continue;
        }
        const auto distance = ulpDistance (outputs[j], expected);
        ASSERT_LE (distance, tanhBoundUlps) << "x " << inputs[j] << " gives " << outputs[j] << ", std::tanh " << expected;
        worst = std::max (worst, distance);
    }
    RecordProperty ("worstUlps", static_cast<int> (worst));
}

// A tail shorter than a register gets what the same samples get inside a run, and the samples
// past the block are left alone.
TEST (VectorTanh, aTailGetsWhatARunGives)
{
    std::vector<float> run;
    for (int j = 0; j < 512; ++j)
        run.push_back (0.3f * static_cast<float> (j % 17) - 2.5f);
    auto expected = run;
    VectorTanh::inPlace (expected.data(), static_cast<int> (expected.size()));
    for (const int n : { 1, 2, 3, 5, 7, 9, 15, 17 })
    {
        constexpr float untouched = 7.0f;
        std::vector<float> data (run.begin(), run.begin() + n);
        data.push_back (untouched);
        VectorTanh::inPlace (data.data(), n);
        for (int j = 0; j < n; ++j)
            ASSERT_EQ (data[(size_t) j], expected[(size_t) j]) << "n " << n << " sample " << j;
        ASSERT_EQ (data.back(), untouched) << "n " << n;
    }
}
