/*
 * Tests the comb filter's pure helpers: how the tap position is set from a frequency value and the
 * sample rate, how the loop gain is capped, and how one processing step reads an interpolated echo
 * from a ring buffer.
 */
#include <gtest/gtest.h>

#include "engine/dsp/CombFilter.h"

#include <vector>

TEST (CombFilter, frequencyMapsToADelayInsideTheRing)
{
    struct Case { float q; double rate; int whole; float fraction; };
    // Value 0 takes the longest delay, the ring's full 1440 samples at 48 kHz (1323 at 44.1 kHz,
    // 2880 at 96 kHz); value 1 gives 4.8 samples at 48 kHz, and at 8 kHz is held to one whole
    // sample.
    for (const auto& c : { Case { 0.0f, 48000.0, 1440, 0.0f }, Case { 1.0f, 48000.0, 4, 0.8f },
                           Case { 0.5f, 48000.0, 722, 0.4f }, Case { 0.0f, 44100.0, 1323, 0.0f },
                           Case { 1.0f, 8000.0, 1, 0.0f }, Case { 0.0f, 96000.0, 2880, 0.0f } })
    {
        const auto tap = comb::tapFor (c.q, c.rate, comb::maxDelaySamples (c.rate));
        EXPECT_EQ (tap.whole, c.whole) << c.q << " at " << c.rate;
        EXPECT_NEAR (tap.fraction, c.fraction, 2e-3f) << c.q << " at " << c.rate;
    }
    EXPECT_EQ (comb::maxDelaySamples (48000.0), 1440);
}

TEST (CombFilter, loopGainStaysBelowOne)
{
    struct Case { float feedback, gain; };
    // A feedback of 1 or more is capped at a loop gain of 0.99.
    for (const auto& c : { Case { 0.0f, 0.0f }, Case { 0.5f, 0.63728f }, Case { 1.0f, 0.99f }, Case { 1.5f, 0.99f } })
        EXPECT_NEAR (comb::loopGainFor (c.feedback), c.gain, 1e-5f) << c.feedback;
}

TEST (CombFilter, echoesAtTheTapWithInterpolation)
{
    struct Case { comb::Tap tap; std::vector<std::pair<int, float>> echoes; };
    // With loop gain 0.5, tap {4, 0.8} splits the first echo as 0.5 × 0.2 = 0.1 at sample 4 and
    // 0.5 × 0.8 = 0.4 at sample 5.
    for (const auto& c : { Case { { 10, 0.0f }, { { 0, 1.0f }, { 10, 0.5f }, { 20, 0.25f } } },
                           Case { { 4, 0.8f }, { { 0, 1.0f }, { 4, 0.1f }, { 5, 0.4f } } },
                           Case { { 16, 0.0f }, { { 0, 1.0f }, { 16, 0.5f } } } }) // the whole ring
    {
        std::vector<float> ring (17, 0.0f), out;
        // Starting at 5 rather than 0 makes the reads and writes wrap past the end of the 17-slot
        // ring.
        int p = 5;
        for (int i = 0; i < 24; ++i)
            out.push_back (comb::process (ring.data(), 17, p, c.tap, 0.5f, i == 0 ? 1.0f : 0.0f));
        for (const auto& [at, value] : c.echoes)
            EXPECT_NEAR (out[(size_t) at], value, 1e-6f) << "tap " << c.tap.whole << " sample " << at;
    }
}
