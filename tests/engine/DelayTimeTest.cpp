/*
 * Pins delayTimeToSamples, which turns a time value, the free and slow switches and a tempo into a
 * delay in samples, and delayLineLengthFor, which sizes the delay lines. The cases show synced
 * mode truncating the value to a division, free mode gliding between neighbouring divisions, slow
 * doubling the delay, time values clamped to 0..7, the tempo floored at 10 BPM, and a NaN tempo or
 * time falling back to one beat at 120 BPM. The second test checks that each line holds the
 * longest delay at twice the running rate with less than one sample to spare, and that rates above
 * 192 kHz get the 192 kHz length.
 */
#include <gtest/gtest.h>

#include "engine/dsp/DelayTime.h"

#include <cmath>
#include <limits>

TEST (DelayTime, convertsTimeValuesToSamples)
{
    constexpr double rate = 48000.0;
    struct Case { float t; bool free, slow; float bpm; double samples; };
    for (const auto& c : {
             // At 120 BPM one beat is 60 / 120 × 48000 = 24000 samples; time 7 is 1/32 of that,
             // 750.
             Case { 0.0f, false, false, 120.0f, 24000.0 },   // one beat
             Case { 7.0f, false, false, 120.0f, 750.0 },     // 1/32 beat
             Case { 0.0f, false, true, 120.0f, 48000.0 },    // slow doubles
             Case { 7.0f, false, true, 120.0f, 1500.0 },
             Case { 2.9f, false, false, 120.0f, 24000.0 * 0.3333333 }, // synced truncates
             Case { 2.5f, true, false, 120.0f, 24000.0 * (0.3333333 + (0.25 - 0.3333333) * 0.5) },
             Case { 0.5f, true, false, 120.0f, 18000.0 },    // free glides: 0.75 beat
             Case { 6.5f, true, true, 120.0f, 2.0 * 24000.0 * 0.046875 },
             Case { 7.0f, true, false, 120.0f, 750.0 },      // free mode reaches the last division
             Case { -3.0f, false, false, 120.0f, 24000.0 },  // time values clamp to 0..7
             Case { 12.0f, true, false, 120.0f, 750.0 },
             Case { 0.0f, false, false, 60.0f, 48000.0 },
             Case { 0.0f, false, false, 5.0f, 288000.0 },    // tempo floor: 10 BPM
             Case { 0.0f, false, false, 0.0f, 288000.0 },
             Case { 0.0f, false, false, -40.0f, 288000.0 },
             Case { 0.0f, false, false, std::numeric_limits<float>::quiet_NaN(), 24000.0 }, // no tempo: 120
         })
    {
        EXPECT_NEAR (delayTimeToSamples (c.t, c.free, c.slow, c.bpm, rate), c.samples, 1e-6 * c.samples)
            << c.t << " free " << c.free << " slow " << c.slow << " bpm " << c.bpm;
    }
    // An infinite tempo gives no delay at all.
    EXPECT_EQ (delayTimeToSamples (0.0f, false, false, std::numeric_limits<float>::infinity(), rate), 0.0);
    EXPECT_EQ (delayTimeToSamples (std::numeric_limits<float>::quiet_NaN(), true, false, 120.0f, rate), 24000.0);
}

TEST (DelayTime, linesHoldTheLongestDelayAtTwiceTheRateUpTo192k)
{
    EXPECT_DOUBLE_EQ (longestDelaySeconds, 12.0);
    for (double rate : { 8000.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
    {
        const int length = delayLineLengthFor (rate);
        const double longest = delayTimeToSamples (0.0f, false, true, slowestDelayBpm, 2.0 * rate);
        // A line of length L holds delays up to L - 1 samples, so L - 1 must cover the longest
        // delay but by less than one sample.
        EXPECT_GE (length - 1, longest) << rate;
        EXPECT_LT (length - 1, longest + 1.0) << rate;
    }
    EXPECT_EQ (delayLineLengthFor (384000.0), delayLineLengthFor (192000.0));
    EXPECT_GE (delayLineLengthFor (0.0), 2);
    EXPECT_GE (delayLineLengthFor (std::numeric_limits<double>::quiet_NaN()), 2);
}
