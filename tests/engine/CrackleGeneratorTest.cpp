#include <gtest/gtest.h>

#include "engine/dsp/CrackleGenerator.h"
#include "StageTestSupport.h"

namespace
{
constexpr int noBurstHi = 200000000;

juce::AudioBuffer<float> constantBuffer (int channels, int samples, float value)
{
    juce::AudioBuffer<float> b (channels, samples);
    for (int ch = 0; ch < channels; ++ch)
        juce::FloatVectorOperations::fill (b.getWritePointer (ch), value, samples);
    return b;
}

// Runs the generator one sample per block and reports each burst: the wait it draws for the
// next one and the length of the impulse it started.
struct BurstLog
{
    std::vector<int> waits, lengths;
};

BurstLog runBursts (CrackleGenerator& g, float amount, double rate, int samples)
{
    BurstLog log;
    auto b = constantBuffer (2, 1, 0.5f); // level follower at 1
    for (int i = 0; i < samples; ++i)
    {
        const int before = g.countdown;
        b.setSample (0, 0, 0.5f);
        b.setSample (1, 0, 0.5f);
        g.process (b, amount, rate);
        if (g.countdown > before - 1 && before > 0)
        {
            log.waits.push_back (g.countdown);
            log.lengths.push_back (g.impulses[(size_t) g.active - 1].remaining + 1);
        }
    }
    return log;
}
} // namespace

TEST (CrackleGenerator, burstIntervalStaysInRangeAtEveryRate)
{
    struct Case { float rate; double runningRate; int lo, hi; };
    for (const auto& c : { Case { 7.2f, 48000.0, 3589, 12121 },          // noise amount 1
                           Case { 0.0f, 48000.0, 100000000, noBurstHi },  // no bursts
                           Case { 0.00009f, 384000.0, 100000000, noBurstHi },
                           Case { 0.0001f, 384000.0, noBurstHi, noBurstHi }, // in int these overflowed
                           Case { 0.0001f, 768000.0, noBurstHi, noBurstHi },
                           Case { 0.01f, 384000.0, 20676923, 69818183 },
                           Case { 7.2f, 768000.0, 57435, 193939 } })
    {
        const auto b = CrackleGenerator::burstInterval (c.rate, c.runningRate);
        EXPECT_NEAR (b.lo, c.lo, 1) << "q " << c.rate << " at " << c.runningRate;
        EXPECT_NEAR (b.hi, c.hi, 1) << "q " << c.rate << " at " << c.runningRate;
    }
}

// A faint noise at a high running rate puts the next burst far away instead of firing every sample.
TEST (CrackleGenerator, faintNoiseAtHighRatesWaitsInsteadOfFiring)
{
    for (double rate : { 192000.0, 384000.0, 768000.0 })
    {
        CrackleGenerator g;
        auto b = noiseSignal (4096, 2);
        for (int block = 0; block < 20; ++block)
            g.process (b, 0.0303f, rate); // burst rate 0.0002
        EXPECT_EQ (g.active, 0) << rate;
        EXPECT_GT (g.countdown, 1000000) << rate;
        EXPECT_LE (g.countdown, noBurstHi) << rate;
    }
}

TEST (CrackleGenerator, fullAmountBurstTimingAndLengthAt48k)
{
    CrackleGenerator g;
    g.random.setSeed (3);
    const auto log = runBursts (g, 1.0f, 48000.0, 480000);

    ASSERT_GT (log.waits.size(), 40u);
    for (int wait : log.waits) // the second of a pair follows closely, otherwise 3589..12121
        EXPECT_TRUE ((wait >= 49 && wait <= 218) || (wait >= 3589 && wait <= 12121)) << wait;
    for (int length : log.lengths)
    {
        EXPECT_GE (length, 1300);
        EXPECT_LE (length, 2200);
    }
}

// With the rate smoothed or modulated it changes every block; the countdown must keep running.
TEST (CrackleGenerator, burstsStillComeWhileTheRateMovesEveryBlock)
{
    CrackleGenerator g;
    auto b = constantBuffer (2, 512, 0.0f);
    int blocksWithCrackle = 0;
    for (int block = 0; block < 500; ++block) // about 5 s at 48 kHz
    {
        g.process (b, block % 2 == 0 ? 0.98f : 1.0f, 48000.0);
        blocksWithCrackle += g.active > 0 ? 1 : 0;
    }
    EXPECT_GT (blocksWithCrackle, 20);
}

TEST (CrackleGenerator, addsNothingAtAmountZeroOrOnSilence)
{
    struct Case { float amount, level; };
    for (const auto& c : { Case { 0.0f, 0.5f }, Case { 0.5f, 0.0f }, Case { 1.0f, 0.0f } })
    {
        CrackleGenerator g;
        for (int block = 0; block < 200; ++block)
        {
            auto b = constantBuffer (2, 512, c.level);
            g.process (b, c.amount, 48000.0);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 512; ++i)
                    ASSERT_EQ (b.getSample (ch, i), c.level) << "amount " << c.amount << " level " << c.level;
        }
    }
}

// A burst that finds every slot taken starts nothing and only draws the next wait.
TEST (CrackleGenerator, neverHoldsMoreThanTwelveImpulses)
{
    CrackleGenerator g;
    auto b = constantBuffer (2, 1, 0.5f);
    g.process (b, 1.0f, 48000.0);
    for (auto& imp : g.impulses)
        imp = { 5000, 0.1f, 0, 1.0f, 0.9999f };
    g.active = CrackleGenerator::maxImpulses;
    g.countdown = 1;

    g.process (b, 1.0f, 48000.0);
    EXPECT_EQ (g.active, CrackleGenerator::maxImpulses);
    EXPECT_GE (g.countdown, 3589);
    EXPECT_LE (g.countdown, 12121);
    for (const auto& imp : g.impulses)
        EXPECT_EQ (imp.remaining, 4999);
}

TEST (CrackleGenerator, touchesOnlyTheFirstTwoChannels)
{
    CrackleGenerator g;
    for (int block = 0; block < 100; ++block)
    {
        auto b = constantBuffer (3, 512, 0.5f);
        g.process (b, 1.0f, 48000.0);
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (b.getSample (2, i), 0.5f);
        if (block == 99)
        {
            EXPECT_NE (b.getSample (0, 100), 0.5f);
        }
    }
}

TEST (CrackleGenerator, resetForgetsImpulsesAndTiming)
{
    CrackleGenerator g;
    runBursts (g, 1.0f, 48000.0, 20000);
    g.reset();
    EXPECT_EQ (g.active, 0);
    EXPECT_EQ (g.countdown, 0);
    EXPECT_EQ (g.lastRate, -1.0f);
    EXPECT_EQ (g.highPassIn, (std::array<float, 2> {}));
    EXPECT_EQ (g.highPassOut, (std::array<float, 2> {}));
}
