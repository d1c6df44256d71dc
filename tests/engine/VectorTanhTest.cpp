#include <gtest/gtest.h>

#include "engine/dsp/VectorTanh.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
float fromBits (std::uint32_t u)
{
    float x;
    std::memcpy (&x, &u, sizeof x);
    return x;
}

std::uint32_t bitsOf (float x)
{
    std::uint32_t u;
    std::memcpy (&u, &x, sizeof u);
    return u;
}

using Path = void (*) (float*, int) noexcept;

// Both paths where this processor has both; the dispatching entry takes the widest.
std::vector<Path> paths()
{
    std::vector<Path> p { VectorTanh::inPlaceNarrow, VectorTanh::inPlace };
    if (VectorTanh::wideAvailable())
        p.push_back (VectorTanh::inPlaceWide);
    return p;
}

class VectorTanhPath : public ::testing::TestWithParam<Path>
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P (Paths, VectorTanhPath, ::testing::ValuesIn (paths()));

// Each path gives std::tanh's bits: on a sweep through the float bit patterns of every
// branch's range (a stride that hits odd mantissas and all exponents), both signs, zeros,
// denormals, the edges of each branch and infinities; NaN stays NaN.
TEST_P (VectorTanhPath, givesTheBitsOfStdTanh)
{
    std::vector<float> inputs;
    for (std::uint64_t u = 0; u < 0x7f800000u; u += 997)
        inputs.push_back (fromBits (static_cast<std::uint32_t> (u)));
    for (const std::uint32_t edge : { 0x33000000u, 0x3eb17218u, 0x3eb17219u, 0x3f851592u, 0x3f800000u, 0x41b00000u, 0x7f800000u })
        for (std::uint32_t u = edge - 3; u <= edge + 3; ++u)
            inputs.push_back (fromBits (u));
    inputs.push_back (std::numeric_limits<float>::denorm_min());
    inputs.push_back (std::numeric_limits<float>::max());
    const auto count = inputs.size();
    for (size_t j = 0; j < count; ++j)
        inputs.push_back (-inputs[j]);
    inputs.push_back (std::numeric_limits<float>::quiet_NaN());

    auto outputs = inputs;
    GetParam() (outputs.data(), static_cast<int> (outputs.size()));
    for (size_t j = 0; j < inputs.size(); ++j)
    {
        const float expected = std::tanh (inputs[j]);
        if (std::isnan (expected))
            ASSERT_TRUE (std::isnan (outputs[j]));
        else
            ASSERT_EQ (bitsOf (outputs[j]), bitsOf (expected)) << "x " << inputs[j] << " bits " << std::hex << bitsOf (inputs[j]);
    }
}

// A tail shorter than a register gives the bits the same samples get inside a run, and the
// samples past the block are left alone.
TEST_P (VectorTanhPath, tailMatchesTheRun)
{
    for (const int n : { 1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 17, 511 })
    {
        std::vector<float> data;
        for (int j = 0; j < n; ++j)
            data.push_back (0.3f * static_cast<float> (j) - 0.5f);
        auto expected = data;
        for (auto& x : expected)
            x = std::tanh (x);
        constexpr float untouched = 7.0f;
        data.push_back (untouched);
        GetParam() (data.data(), n);
        for (int j = 0; j < n; ++j)
            ASSERT_EQ (data[(size_t) j], expected[(size_t) j]) << "n " << n << " sample " << j;
        ASSERT_EQ (data.back(), untouched) << "n " << n;
    }
}
