/*
 * These tests drive limitSlew, which works in place on a stereo buffer given a slew amount, the
 * sample rate and a two-value state that carries each channel's last output from call to call.
 * They check that a full slew climbs at the same speed in seconds at every rate, that slew 0
 * passes the signal through while the state still tracks it, and that a partial slew blends the
 * limited and raw values.
 */
#include <gtest/gtest.h>

#include "GraskTestSignals.h"
#include "engine/dsp/SlewLimiter.h"

TEST (SlewLimiter, limitsTheSlopeToTheSameSpeedAtEveryRate)
{
    for (const double rate : { 32000.0, 48000.0, 96000.0 })
    {
        // rate / 100 samples is 10 ms: 320 samples at 32 kHz, 480 at 48 kHz and 960 at 96 kHz.
        const auto n = static_cast<int> (rate / 100.0); // 10 ms
        juce::AudioBuffer<float> b (2, n);
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (b.getWritePointer (ch), 1.0f, n);
        std::array<float, 2> state {};
        // The state starts at zero, so the constant 1.0 input is a step that must be climbed.
        limitSlew (b, 1.0f, rate, state);

        // At slew 1 the output rises by 480 / rate per sample, which is 480 per second at every
        // rate; at 48 kHz that is 0.01 a sample, reaching 1 at sample 99.
        const auto step = 480.0 / rate;
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR (b.getSample (1, i), std::min (1.0, step * (i + 1)), 1.0e-4) << rate << " Hz, sample " << i;
    }
}

TEST (SlewLimiter, blendsBySlewAndTracksTheSignalAtZero)
{
    std::array<float, 2> state {};
    juce::AudioBuffer<float> b (2, 200);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill (b.getWritePointer (ch), 0.5f, 200);
    const auto in = b;
    limitSlew (b, 0.0f, 48000.0, state);
    EXPECT_TRUE (graskTest::bitIdentical (b, in));
    EXPECT_FLOAT_EQ (state[0], 0.5f) << "the state followed the signal";

    juce::AudioBuffer<float> step (2, 1);
    step.setSample (0, 0, 1.0f);
    step.setSample (1, 0, 0.5f);
    // The state holds 0.5 from the previous call. On the left the limited value is 0.5 + 0.01 =
    // 0.51, and slew 0.5 takes half of it plus half of the raw 1.0. On the right the input already
    // equals the state, so nothing changes.
    limitSlew (step, 0.5f, 48000.0, state);
    EXPECT_FLOAT_EQ (step.getSample (0, 0), 0.5f * 0.51f + 0.5f * 1.0f);
    EXPECT_FLOAT_EQ (step.getSample (1, 0), 0.5f) << "no jump when the slew rises";
}
