/*
 * Tests the output-section kernels. Auto gain moves towards a ratio of levels within bounds,
 * rising and falling at different speeds; the dry/wet blend is taken per sample; the limiter has
 * its own attack and release. Each kernel works on the buffer in place and keeps its running state
 * in caller-held values passed by reference, so a test can inspect the gain after a single call.
 */
#include <gtest/gtest.h>

#include "engine/dsp/OutputKernels.h"

namespace
{
// Both channels hold one value, so the gain applied can be read straight off an output sample.
juce::AudioBuffer<float> constant (float value, int samples = 4800)
{
    juce::AudioBuffer<float> b (2, samples);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill (b.getWritePointer (ch), value, samples);
    return b;
}
} // namespace

TEST (OutputSection, autoGainMovesTowardsTheRatioWithinItsBounds)
{
    // The settled gain is the third state value over the second, e.g. 0.5 / 0.25 = 2. It is
    // bounded to 0.25 to 4 and to 1 / peak, so 0.4 / 0.1 = 4 is cut to 1 / 0.5 = 2. With the last
    // state value at 0.5 the gain lands halfway from 1, at 1.5.
    struct Case { const char* name; AutoGainState state; float rms, peak; float settledGain; };
    // Input and output levels in the state; the block's own level stands in for a missing one.
    for (const auto& c : { Case { "restores a quiet output", { 1.0f, 0.25f, 0.5f, 1.0f }, 0.25f, 0.25f, 2.0f },
                           Case { "lowers a loud output", { 1.0f, 0.8f, 0.4f, 1.0f }, 0.8f, 0.8f, 0.5f },
                           Case { "never above 4", { 1.0f, 0.01f, 0.5f, 1.0f }, 0.01f, 0.01f, 4.0f },
                           Case { "never below 0.25", { 1.0f, 0.9f, 0.01f, 1.0f }, 0.9f, 0.9f, 0.25f },
                           Case { "not above 1 / peak", { 1.0f, 0.1f, 0.4f, 1.0f }, 0.1f, 0.5f, 2.0f },
                           Case { "half faded in", { 1.0f, 0.25f, 0.5f, 0.5f }, 0.25f, 0.25f, 1.5f } })
    {
        auto state = c.state;
        // One second of constant 1.0, long against the 100 ms rise, so the last sample shows the
        // settled gain.
        auto buffer = constant (1.0f, 48000);
        applyAutoGain (buffer, state, 48000.0, c.rms, c.peak);
        EXPECT_NEAR (buffer.getSample (0, 47999), c.settledGain, 1e-3f) << c.name;
        // Both channels must receive the same gain.
        EXPECT_EQ (buffer.getSample (1, 47999), buffer.getSample (0, 47999)) << c.name;
    }
}

TEST (OutputSection, autoGainRisesIn100msAndFallsIn5ms)
{
    struct Case { float target; double seconds; };
    for (const auto& c : { Case { 2.0f, 0.1 }, Case { 0.5f, 0.005 } })
    {
        // The state asks for a ratio equal to the target. Each buffer lasts exactly one time
        // constant, so the rise to 2 should reach about 1.632 and the fall to 0.5 about 0.684. A
        // peak of 0.1 keeps the 1 / peak bound at 10, out of the way.
        AutoGainState state { 1.0f, 0.25f, 0.25f * c.target, 1.0f };
        auto buffer = constant (1.0f, static_cast<int> (c.seconds * 48000.0));
        applyAutoGain (buffer, state, 48000.0, 0.25f, 0.1f);
        // One time constant covers 1 - 1/e of the way.
        EXPECT_NEAR (state.gain, 1.0f + (c.target - 1.0f) * (1.0f - std::exp (-1.0f)), 1e-3f) << c.target;
    }
}

TEST (OutputSection, autoGainAppliesNothingBeforeItsFadeOrOnSilence)
{
    // The first state's last value, 0.0005, counts as before the fade, and the second state has
    // zero levels. In both cases a 0.00005 signal comes through unchanged and the gain stays at 1.
    for (const auto& state : { AutoGainState { 1.0f, 0.25f, 0.5f, 0.0005f }, AutoGainState { 1.0f, 0.0f, 0.0f, 1.0f } })
    {
        auto s = state;
        auto buffer = constant (0.00005f);
        applyAutoGain (buffer, s, 48000.0, 0.00005f, 0.00005f);
        EXPECT_EQ (buffer.getSample (0, 4799), 0.00005f);
        EXPECT_EQ (s.gain, 1.0f);
    }
}

TEST (OutputSection, dryWetMixFollowsTheSmootherPerSample)
{
    auto wet = constant (1.0f, 100);
    const auto dry = constant (-1.0f, 100);
    juce::SmoothedValue<float> mix;
    // A ten-sample ramp to 0 lowers the wet weight by 0.1 per sample, stepping before the first
    // sample is mixed: 0.9 × 1 + 0.1 × -1 = 0.8.
    mix.reset (10);
    mix.setCurrentAndTargetValue (1.0f);
    mix.setTargetValue (0.0f);
    applyDryWetMix (wet, dry, mix);
    EXPECT_FLOAT_EQ (wet.getSample (0, 0), 0.8f);  // w = 0.9
    EXPECT_NEAR (wet.getSample (1, 4), 0.0f, 1e-6f); // w = 0.5
    EXPECT_FLOAT_EQ (wet.getSample (0, 50), -1.0f); // all dry
}

TEST (OutputSection, limiterAttacksIn0point5msAndReleasesIn50ms)
{
    float gain = 1.0f;
    auto loud = constant (1.6f, 24); // 0.5 ms at 48 kHz
    applyLimiter (loud, gain, 48000.0);
    // One attack time constant of 24 samples covers 1 - 1/e of the way from 1 towards 0.5, landing
    // at about 0.684.
    EXPECT_NEAR (gain, 1.0f - 0.5f * (1.0f - std::exp (-1.0f)), 1e-4f);

    gain = 0.5f;
    auto quiet = constant (0.1f, 2400); // 50 ms
    applyLimiter (quiet, gain, 48000.0);
    // Quiet input lets the gain recover towards 1 over one release time constant, to about 0.816,
    // and the last sample carries that gain.
    EXPECT_NEAR (gain, 0.5f + 0.5f * (1.0f - std::exp (-1.0f)), 1e-4f);
    EXPECT_FLOAT_EQ (quiet.getSample (0, 2399), 0.1f * gain);
}
