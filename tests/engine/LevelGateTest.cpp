/*
 * Tests the level gate, which follows a block's peak envelope, opens or shuts a gain against a
 * threshold set by an amount, and returns the measured level in decibels. The envelope and the
 * gain live in floats the caller owns and passes to every call. Blocks therefore have to go
 * through the same pair in order for the follower to settle. The tests check the open or shut
 * decision after twenty warm-up blocks, that the signal passes through untouched at amount zero,
 * and how closely the follower tracks a double-precision recurrence.
 */
#include <gtest/gtest.h>

#include "engine/dsp/LevelGate.h"

#include <array>
#include <cmath>

namespace
{
// Sample rate for the first two tests; the accuracy test sweeps its own rates.
constexpr double rate = 48000.0;

juce::AudioBuffer<float> sine (float amplitude, int length)
{
    juce::AudioBuffer<float> b (2, length);
    for (int i = 0; i < length; ++i)
    {
        const float v = amplitude * std::sin (0.05f * static_cast<float> (i));
        b.setSample (0, i, v);
        b.setSample (1, i, -v);
    }
    return b;
}
} // namespace

TEST (LevelGate, opensOnlyWhenTheEnvelopeReachesTheAmountsThreshold)
{
    // Threshold: -40 dB just above amount 0, -20 dB (0.1) at 0.5, 0 dB (1.0) at 1.
    struct Case { float amount, amplitude; bool open; };
    // Each pair of cases straddles the threshold for its amount. At amount 1 the threshold is 1.0,
    // so 0.9 stays shut and 1.5 opens. At 0.5 it is 0.1, so 0.2 opens and 0.05 does not. At 0.01
    // it is near -40 dB (0.01), so 0.02 opens and 0.005 does not.
    for (const auto& c : { Case { 1.0f, 0.9f, false }, Case { 1.0f, 1.5f, true }, Case { 0.5f, 0.2f, true },
                           Case { 0.5f, 0.05f, false }, Case { 0.01f, 0.02f, true }, Case { 0.01f, 0.005f, false } })
    {
        float envelope = 0.0f, gain = 1.0f;
        // Twenty 512-sample blocks last about 0.21 s at 48 kHz, which lets the envelope and the
        // gain settle before the block that is measured.
        for (int block = 0; block < 20; ++block)
        {
            auto b = sine (c.amplitude, 512);
            applyLevelGate (b, c.amount, rate, envelope, gain);
        }
        auto b = sine (c.amplitude, 512);
        // An unprocessed copy, so an open gate can be compared against the untouched input.
        const auto input = b;
        applyLevelGate (b, c.amount, rate, envelope, gain);
        EXPECT_NEAR (gain, c.open ? 1.0f : 0.0f, 1e-4f) << c.amount << " at " << c.amplitude;
        // An open gate leaves the peak as it was, and a shut one silences the block to within
        // 1e-3.
        EXPECT_NEAR (b.getMagnitude (0, 512), c.open ? input.getMagnitude (0, 512) : 0.0f, 1e-3f);
    }
}

TEST (LevelGate, atAmountZeroTheSignalPassesUnchangedAndTheLevelIsMeasured)
{
    // Gain starts at 0.3 so the test shows that amount zero drives it all the way to exactly 1.
    float envelope = 0.0f, gain = 0.3f;
    float level = 0.0f;
    for (int block = 0; block < 10; ++block)
    {
        juce::AudioBuffer<float> b (2, 512);
        for (int i = 0; i < 512; ++i)
        {
            b.setSample (0, i, 0.5f);
            // The right channel never exceeds 0.06, so the left channel's constant 0.5 sets the
            // peak and the reported level approaches 20 log10 0.5, about -6.02 dB.
            b.setSample (1, i, (i % 7) * 0.01f);
        }
        const auto input = b;
        level = applyLevelGate (b, 0.0f, rate, envelope, gain);
        // At amount zero every sample must stay bit-identical, in each of the ten blocks.
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (b.getSample (c, i), input.getSample (c, i));
    }
    EXPECT_EQ (gain, 1.0f);
    EXPECT_NEAR (level, 20.0f * std::log10 (0.5f), 0.01f);

    juce::AudioBuffer<float> silence (2, 512);
    silence.clear();
    // The envelope is zeroed so the follower starts from silence. An all-zero block must then
    // report exactly gateFloorDb rather than the logarithm of zero.
    envelope = 0.0f;
    EXPECT_EQ (applyLevelGate (silence, 0.0f, rate, envelope, gain), gateFloorDb);
}

// The follower stays within 0.01 dB of its recurrence worked in double, e += (peak - e) x (attack
// or release step), on noise that rises, falls and stops, so that the release runs long: stereo
// and mono blocks of several lengths, at the lowest and the highest running rate, down to the
// floor of the level it reports.
TEST (LevelGate, followerStaysWithinAHundredthOfADecibelOfTheExactFollower)
{
    constexpr double boundDb = 0.01;
    for (const double runningRate : { 32000.0, 384000.0 })
    {
        // Per-sample steps of one-pole followers with 1 ms attack and 50 ms release time
        // constants. At 32 kHz the attack step is 1 - e^(-1/32), about 0.0308.
        const double attackStep = 1.0 - std::exp (-1.0 / (0.001 * runningRate));
        const double releaseStep = 1.0 - std::exp (-1.0 / (0.05 * runningRate));
        // A fixed seed makes the noise, and so any failing block, reproducible.
        juce::Random random (9);
        for (const int channels : { 1, 2 })
        {
            float envelope = 0.0f, gain = 1.0f;
            double exact = 0.0;
            for (int block = 0; block < 3000; ++block)
            {
                // Block lengths cycle through 1, 5, 64, 333 and 512, so single-sample and uneven
                // blocks are mixed with full ones.
                const int n = std::array { 1, 5, 64, 333, 512 }[(size_t) block % 5];
                juce::AudioBuffer<float> b (channels, n);
                // The noise is loud for 300 of every 400 blocks and silent for the other 100, so
                // the release runs long enough to fall towards the floor.
                const float loudness = block % 400 < 300 ? random.nextFloat() : 0.0f;
                for (int ch = 0; ch < channels; ++ch)
                    for (int i = 0; i < n; ++i)
                        b.setSample (ch, i, loudness * (2.0f * random.nextFloat() - 1.0f));
                for (int i = 0; i < n; ++i)
                {
                    // The peak is the larger magnitude of the first and last channels; in mono
                    // both indexes name channel 0.
                    const double peak = std::max (std::abs (b.getSample (0, i)), std::abs (b.getSample (channels - 1, i)));
                    exact += (peak - exact) * (exact < peak ? attackStep : releaseStep);
                }
                applyLevelGate (b, 0.0f, runningRate, envelope, gain);
                // The two are compared only while the exact envelope is above the floor's linear
                // value, because below it the reported level sits at the floor and a ratio would
                // tell nothing.
                if (exact > std::pow (10.0, gateFloorDb / 20.0))
                {
                    ASSERT_LE (std::abs (20.0 * std::log10 (envelope / exact)), boundDb)
                        << channels << " channels at " << runningRate << ", block " << block << ": " << envelope << " against " << exact;
                }
            }
        }
    }
}
