/*
 * Tests of anyBeyond, which reports a NaN or a magnitude above the limit, and anyNegativeZero.
 * Each odd value is placed at every index of arrays of 1, 3, 8 and 11 samples, filled otherwise
 * with 0.5, so it falls both inside whole four-sample steps and in the leftover tail.
 */
#include <gtest/gtest.h>

#include "engine/dsp/SampleScan.h"

#include <cmath>
#include <limits>
#include <vector>

// One odd sample anywhere, in the four-sample steps or the tail, is found; the limit itself is not beyond.
TEST (SampleScan, findsOneSampleBeyondTheLimitAnywhere)
{
    constexpr float limit = 2.0f, inf = std::numeric_limits<float>::infinity();
    struct Case { float value, limit; bool beyond; };
    // A magnitude equal to the limit is not beyond it, and 1e30 is not beyond an infinite limit,
    // but NaN is beyond every limit, infinity included.
    for (const auto& c : { Case { std::numeric_limits<float>::quiet_NaN(), limit, true }, Case { -inf, limit, true },
                           Case { 2.5f, limit, true }, Case { -2.5f, limit, true }, Case { -2.0f, limit, false },
                           Case { 1.0e30f, inf, false }, Case { std::numeric_limits<float>::quiet_NaN(), inf, true } })
        for (const int n : { 1, 3, 8, 11 })
            for (int at = 0; at < n; ++at)
            {
                std::vector<float> x ((size_t) n, 0.5f);
                x[(size_t) at] = c.value;
                EXPECT_EQ (anyBeyond (x.data(), n, c.limit), c.beyond) << c.value << " at " << at << " of " << n;
            }
}

// A -0 anywhere is found; +0 and other values are not.
TEST (SampleScan, findsANegativeZeroAnywhere)
{
    for (const int n : { 1, 3, 8, 11 })
        for (int at = 0; at < n; ++at)
            for (const float value : { -0.0f, 0.0f, -1.0e-30f })
            {
                std::vector<float> x ((size_t) n, 0.5f);
                x[(size_t) at] = value;
                // -1e-30 has its sign bit set but is not zero, so only an exact -0 counts.
                EXPECT_EQ (anyNegativeZero (x.data(), n), std::signbit (value) && value == 0.0f) << value << " at " << at << " of " << n;
            }
}
