/*
 * Tests of the saturation stage: the saturationDrive curve, the tone cutoff and the response of
 * toneSample, and the block functions processSaturationDrive and processSaturationTone. The block
 * functions take a ramp for their setting and a PerSampleLfo whose mode picks which of drive and
 * tone it moves. Each block result is checked against the per-sample curves run by hand on the
 * same input and filter state.
 */
#include <gtest/gtest.h>

#include "engine/dsp/Saturation.h"
#include "StageTestSupport.h"

TEST (Saturation, driveCurve)
{
    struct Case { float x, k, expected; };
    // l = (23 k^2 + 1) x, y = tanh (l + 0.15 k l |l|)
    for (const auto& c : { Case { 0.5f, 0.0f, std::tanh (0.5f) },         // drive 0 is tanh, not the identity
                           Case { -0.3f, 0.0f, std::tanh (-0.3f) },
                           Case { 0.01f, 1.0f, std::tanh (0.24f + 0.15f * 0.24f * 0.24f) }, // l = 24 x
                           Case { -0.01f, 1.0f, -std::tanh (0.24f + 0.15f * 0.24f * 0.24f) },
                           Case { 0.1f, 0.5f, std::tanh (0.675f + 0.15f * 0.5f * 0.675f * 0.675f) },
                           Case { 4.0f, 1.0f, 1.0f },
                           Case { 0.0f, 1.0f, 0.0f } })
        EXPECT_NEAR (saturationDrive (c.x, c.k), c.expected, 1e-6f) << "x " << c.x << " k " << c.k;
}

TEST (Saturation, toneCornerAndResponse)
{
    EXPECT_NEAR (toneCutoffHz (0.0f), 250.0f, 1e-3f);
    // 1224.74 is the square root of 250 × 6000, the geometric midpoint of the two ends.
    EXPECT_NEAR (toneCutoffHz (0.5f), 1224.74f, 0.01f);
    EXPECT_NEAR (toneCutoffHz (1.0f), 6000.0f, 0.01f);

    // Gain of a sine through the tone control at 48 kHz: 0 darkens, 1 thins, 0.5 is flat.
    constexpr double rate = 48000.0;
    struct Case { float tone; double hz; float minGain, maxGain; };
    for (const auto& c : { Case { 0.0f, 60.0, 0.95f, 1.0f }, Case { 0.0f, 8000.0, 0.0f, 0.06f },
                           Case { 1.0f, 60.0, 0.0f, 0.02f }, Case { 1.0f, 16000.0, 0.6f, 0.63f },
                           Case { 0.5f, 60.0, 1.0f, 1.0f }, Case { 0.5f, 8000.0, 1.0f, 1.0f },
                           Case { 0.25f, 8000.0, 0.5f, 0.56f }, Case { 0.75f, 60.0, 0.5f, 0.51f } })
    {
        // The 9600 samples are 0.2 s of a half-scale sine at 48 kHz, and the gain is the ratio of
        // RMS measured after the filter to RMS before it.
        auto b = sineBuffer (1, 9600, c.hz, rate, 0.5f);
        float z = 0.0f;
        // The coefficient depends only on tone and rate, so it is worked out once per case and
        // reused for every sample.
        const float g = toneCoefficient (c.tone, rate);
        const float inRms = channelRms (b, 0, 4800);
        for (int i = 0; i < b.getNumSamples(); ++i)
            b.setSample (0, i, toneSample (b.getSample (0, i), z, c.tone, g));
        const float gain = channelRms (b, 0, 4800) / inRms;
        EXPECT_GE (gain, c.minGain - 1e-5f) << "tone " << c.tone << " at " << c.hz << " Hz";
        EXPECT_LE (gain, c.maxGain + 1e-5f) << "tone " << c.tone << " at " << c.hz << " Hz";
    }
}

// The sat LFO moves the drive in modes 0 and 2 and the tone in modes 1 and 2, by up to half its depth.
TEST (Saturation, lfoModesMoveTheirTargets)
{
    constexpr double rate = 48000.0;
    constexpr float x = 0.2f;
    struct Case { int mode; float drive, tone; };
    // With the LFO held at its top and depth 1, the half swing adds 0.5: mode 0 takes the drive
    // from 0 to 0.5, mode 1 takes the tone from 0.5 to 1, mode 2 does both, and mode 3 moves
    // neither.
    for (const auto& c : { Case { 0, 0.5f, 0.5f }, Case { 1, 0.0f, 1.0f }, Case { 2, 0.5f, 1.0f }, Case { 3, 0.0f, 0.5f } })
    {
        LfoState lfo;
        holdLfo (lfo, LfoPeak::top, 1.0f);
        auto driveRamp = heldAt (0.0f);
        auto toneRamp = heldAt (0.5f);
        juce::AudioBuffer<float> b (1, 1);
        b.setSample (0, 0, x);

        PerSampleLfo driveSwing { lfo, c.mode, 1, rate, halfSwing };
        processSaturationDrive (b, driveRamp, driveSwing, c.mode);
        const float driven = saturationDrive (x, c.drive);
        EXPECT_FLOAT_EQ (b.getSample (0, 0), driven) << "mode " << c.mode;

        // The filter state starts at zero, matching z in the expected value, and the tone runs on
        // the already driven sample.
        std::array<float, 2> state {};
        PerSampleLfo toneSwing { lfo, c.mode, 1, rate, halfSwing };
        processSaturationTone (b, state, toneRamp, toneSwing, c.mode, rate);
        float z = 0.0f;
        EXPECT_FLOAT_EQ (b.getSample (0, 0), toneSample (driven, z, c.tone, toneCoefficient (c.tone, rate))) << "mode " << c.mode;
    }
}

// The drive shapes every channel; the tone filter only the first two.
TEST (Saturation, driveTakesEveryChannelToneTheFirstTwo)
{
    LfoState lfo;
    auto drive = heldAt (0.0f);
    auto tone = heldAt (0.0f);
    juce::AudioBuffer<float> b (3, 64);
    for (int ch = 0; ch < 3; ++ch)
        juce::FloatVectorOperations::fill (b.getWritePointer (ch), 0.5f, 64);

    // Mode 3 leaves both targets untouched, so drive 0 gives plain tanh on all three channels.
    PerSampleLfo driveSwing { lfo, 3, 64, 48000.0, halfSwing };
    processSaturationDrive (b, drive, driveSwing, 3);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_FLOAT_EQ (b.getSample (ch, 63), std::tanh (0.5f));

    std::array<float, 2> state {};
    PerSampleLfo toneSwing { lfo, 3, 64, 48000.0, halfSwing };
    processSaturationTone (b, state, tone, toneSwing, 3, 48000.0);
    // Tone 0 sets the lowest cutoff, so after 64 samples the first two channels are still below
    // tanh (0.5). Channel 2 misses the filter and keeps tanh (0.5) exactly.
    EXPECT_LT (b.getSample (0, 63), std::tanh (0.5f)); // the low-pass is still rising towards its input
    EXPECT_FLOAT_EQ (b.getSample (0, 63), b.getSample (1, 63));
    EXPECT_FLOAT_EQ (b.getSample (2, 63), std::tanh (0.5f));
}

// Drive and tone at rest (held ramps, an LFO at depth 0) give the per-sample curves within
// 1e-6 (the block's tanh is a vector kernel's, within 2 ulp of std::tanh), in every mode, on
// one channel or two.
TEST (Saturation, settingsAtRestGiveThePerSampleCurves)
{
    constexpr float curveBound = 1e-6f;
    constexpr double rate = 48000.0;
    struct Case { int mode, channels; float drive, tone; };
    for (const auto& c : { Case { 0, 2, 0.0f, 0.5f }, Case { 1, 2, 0.7f, 0.2f }, Case { 2, 1, 0.3f, 0.9f }, Case { 3, 2, 1.0f, 0.0f } })
    {
        LfoState lfo;
        // Depth 0 keeps the LFO from moving anything in any mode, so the ramps' held values alone
        // set drive and tone.
        holdLfo (lfo, LfoPeak::top, 0.0f);
        auto drive = heldAt (c.drive);
        auto tone = heldAt (c.tone);
        auto b = noiseSignal (101, c.channels);
        const auto input = b;
        // The state starts away from zero, which shows the block reads it; z follows the same path
        // sample by sample for the reference.
        std::array<float, 2> state { 0.1f, -0.2f };
        auto z = state;

        PerSampleLfo driveSwing { lfo, c.mode, b.getNumSamples(), rate, halfSwing };
        processSaturationDrive (b, drive, driveSwing, c.mode);
        PerSampleLfo toneSwing { lfo, c.mode, b.getNumSamples(), rate, halfSwing };
        processSaturationTone (b, state, tone, toneSwing, c.mode, rate);

        const float g = toneCoefficient (c.tone, rate);
        for (int i = 0; i < b.getNumSamples(); ++i)
            for (int ch = 0; ch < c.channels; ++ch)
            {
                const float expected = toneSample (saturationDrive (input.getSample (ch, i), c.drive), z[(size_t) ch], c.tone, g);
                ASSERT_NEAR (b.getSample (ch, i), expected, curveBound) << "mode " << c.mode << " sample " << i << " ch " << ch;
            }
        // After the block, the state left for the next call must match where the per-sample
        // reference ended.
        for (size_t ch = 0; ch < state.size(); ++ch)
            EXPECT_NEAR (state[ch], z[ch], curveBound) << "mode " << c.mode;
    }
}
