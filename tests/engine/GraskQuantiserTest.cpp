/*
 * Checks two kinds of quantisation. The free quantiseToBits rounds the first two channels onto
 * 2^bits levels spread over [-1, 1] and clamps. The stateful GraskQuantiser adds an error-feedback
 * mode, which carries the rounding error from sample to sample, and a seeded glitch mode. The
 * tests cover level count, SNR, DC preservation, reset, neutral glitch settings and the glitch
 * rate.
 */
#include <gtest/gtest.h>

#include "GraskTestSignals.h"
#include "engine/dsp/grask/GraskQuantiser.h"

#include <cmath>
#include <set>

namespace
{
constexpr double rate = 48000.0;
constexpr int samples = 48000;

// Maps v from [-1, 1] onto codes 0 to 2^bits - 1 and checks for a whole code. For example, at 3
// bits there are 7 steps, and v = 3/7 gives (10/7)·0.5·7 = 5.
bool onGrid (float v, float bits)
{
    const auto steps = std::exp2 (bits) - 1.0f;
    const auto code = (v + 1.0f) * 0.5f * steps;
    return std::abs (code - std::round (code)) < 1.0e-3f;
}
} // namespace

TEST (GraskQuantiser, plainQuantiserReachesTheTextbookSignalToNoiseRatio)
{
    // 5.5 bits checks that a fractional bit count still follows the same dB-per-bit line.
    for (const float bits : { 4.0f, 5.5f, 8.0f, 12.0f })
    {
        // 997 Hz has no whole number of samples per period at 48 kHz, so the error does not repeat
        // on a few fixed phases.
        const auto in = graskTest::sine (997.0, rate, samples);
        auto out = in;
        quantiseToBits (out, bits);

        double signal = 0.0, noise = 0.0;
        for (int i = 0; i < samples; ++i)
        {
            const double x = in.getSample (0, i), e = out.getSample (0, i) - x;
            signal += x * x;
            noise += e * e;
        }
        const auto snr = 10.0 * std::log10 (signal / noise);
        // 6.02·bits + 1.76 dB is the SNR of a full-scale sine. At 8 bits that is 49.92 dB, with
        // 0.75 dB of slack.
        EXPECT_NEAR (snr, 6.02 * bits + 1.76, 0.75) << bits << " bits";
    }
}

TEST (GraskQuantiser, plainQuantiserUsesTwoToTheBitsLevelsAndClamps)
{
    // The ramp runs from -1.5 to 1.5, so a third of it lies outside [-1, 1] and must clamp to the
    // end levels.
    juce::AudioBuffer<float> b (3, 400);
    for (int ch = 0; ch < 3; ++ch)
        for (int i = 0; i < 400; ++i)
            b.setSample (ch, i, -1.5f + 3.0f * (float) i / 399.0f);
    const auto channel2 = b;
    quantiseToBits (b, 3.0f);

    std::set<float> levels;
    for (int i = 0; i < 400; ++i)
    {
        levels.insert (b.getSample (0, i));
        EXPECT_TRUE (onGrid (b.getSample (1, i), 3.0f));
        EXPECT_EQ (b.getSample (2, i), channel2.getSample (2, i)) << "only the first two channels are touched";
    }
    // 3 bits give 8 levels, and the end levels must be exactly -1 and 1.
    EXPECT_EQ (levels.size(), 8u);
    EXPECT_EQ (*levels.begin(), -1.0f);
    EXPECT_EQ (*levels.rbegin(), 1.0f);
}

TEST (GraskQuantiser, errorFeedbackKeepsTheAverageThatPlainRoundingLoses)
{
    // A DC of 0.3 at 3 bits: plain rounding sits on the level 3/7 for good; feeding the error
    // back dithers between levels so that the average stays at the input.
    juce::AudioBuffer<float> plain (2, 7000), shaped (2, 7000);
    for (auto* b : { &plain, &shaped })
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (b->getWritePointer (ch), 0.3f, 7000);

    quantiseToBits (plain, 3.0f);
    GraskQuantiser q;
    // The amount is 0 here, yet the mean must still reach 0.3, so error feedback does not depend
    // on the amount.
    q.process (shaped, 3.0f, 0.0f, GraskQuantiser::Mode::errorFeedback);

    double mean = 0.0;
    for (int i = 0; i < 7000; ++i)
    {
        EXPECT_TRUE (onGrid (shaped.getSample (1, i), 3.0f));
        mean += shaped.getSample (1, i) / 7000.0;
    }
    // Plain rounding: the code is 1.3·0.5·7 = 4.55, which rounds to 5, and 5/7·2 - 1 = 3/7 ≈
    // 0.4286, far from 0.3.
    EXPECT_NEAR (plain.getSample (0, 0), 3.0f / 7.0f, 1.0e-6f);
    EXPECT_NEAR (mean, 0.3, 1.0e-3);
}

TEST (GraskQuantiser, errorFeedbackResetForgetsTheError)
{
    const auto in = graskTest::sine (440.0, rate, 999, 0.7f);
    auto first = in, again = in, fresh = in;
    GraskQuantiser q, other;
    q.process (first, 4.0f, 0.5f, GraskQuantiser::Mode::errorFeedback);
    q.reset();
    q.process (again, 4.0f, 0.5f, GraskQuantiser::Mode::errorFeedback);
    other.process (fresh, 4.0f, 0.5f, GraskQuantiser::Mode::errorFeedback);
    // After reset, the used quantiser must match a fresh one, so no error is carried over from the
    // first run.
    EXPECT_TRUE (graskTest::bitIdentical (again, fresh));
}

TEST (GraskQuantiser, glitchIsPlainAtSixteenBitsOrAmountZero)
{
    struct Case { float bits, amount; };
    // Both 16 bits and an amount of 0 must make glitch mode equal plain rounding bit for bit.
    for (const auto& c : { Case { 16.0f, 1.0f }, Case { 6.0f, 0.0f } })
    {
        const auto in = graskTest::sine (440.0, rate, samples, 0.9f);
        auto plain = in, glitched = in;
        quantiseToBits (plain, c.bits);
        GraskQuantiser q;
        q.process (glitched, c.bits, c.amount, GraskQuantiser::Mode::glitch);
        EXPECT_TRUE (graskTest::bitIdentical (plain, glitched)) << c.bits << " bits, amount " << c.amount;
    }
}

TEST (GraskQuantiser, glitchReplacesRareSamplesByCorruptedCodes)
{
    constexpr float bits = 8.0f;
    const auto in = graskTest::sine (440.0, rate, samples, 0.9f);
    auto plain = in, glitched = in;
    quantiseToBits (plain, bits);
    GraskQuantiser q;
    // A fixed seed makes the count of changed samples repeatable between runs.
    q.setSeed (7);
    q.process (glitched, bits, 1.0f, GraskQuantiser::Mode::glitch);

    int changed = 0;
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < samples; ++i)
        {
            const auto v = glitched.getSample (ch, i);
            if (v == plain.getSample (ch, i))
                continue;
            ++changed;
            // Either the corrupted code itself or, on the glitch's first sample, its tanh.
            EXPECT_TRUE (onGrid (v, bits) || onGrid (std::atanh (v), bits)) << v;
        }
    // One glitch start in 200 samples, each changing up to four samples.
    EXPECT_GT (changed, samples * 2 / 400);
    // Over 96000 samples, the lower bound is 240 and the upper bound is 3840, twice the 1920 that
    // 480 glitch starts of four samples each could change.
    EXPECT_LT (changed, samples * 2 * 4 / 100);
}
