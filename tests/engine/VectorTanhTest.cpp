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
} // namespace

// The block tanh gives std::tanh's bits: on a sweep through the float bit patterns of every
// branch's range (a stride that hits odd mantissas and all exponents), both signs, zeros,
// denormals, the edges of each branch and infinities; NaN stays NaN.
TEST (VectorTanh, givesTheBitsOfStdTanh)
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
    VectorTanh::inPlace (outputs.data(), static_cast<int> (outputs.size()));
    for (size_t j = 0; j < inputs.size(); ++j)
    {
        const float expected = std::tanh (inputs[j]);
        if (std::isnan (expected))
            ASSERT_TRUE (std::isnan (outputs[j]));
        else
            ASSERT_EQ (bitsOf (outputs[j]), bitsOf (expected)) << "x " << inputs[j] << " bits " << std::hex << bitsOf (inputs[j]);
    }
}

// A tail shorter than four gives the bits the same samples get inside a run.
TEST (VectorTanh, tailMatchesTheRun)
{
    for (const int n : { 1, 2, 3, 5, 7 })
    {
        std::vector<float> data;
        for (int j = 0; j < n; ++j)
            data.push_back (0.3f * static_cast<float> (j) - 0.5f);
        auto expected = data;
        for (auto& x : expected)
            x = std::tanh (x);
        VectorTanh::inPlace (data.data(), n);
        for (int j = 0; j < n; ++j)
            ASSERT_EQ (data[(size_t) j], expected[(size_t) j]) << "n " << n << " sample " << j;
    }
}
