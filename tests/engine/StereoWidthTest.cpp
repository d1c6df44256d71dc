/*
 * These tests check widenPair, which keeps the mid (l + r) / 2 of a pair and scales its side (l −
 * r) / 2 by 2 · width. They also check processStereoWidth, which applies it sample by sample with
 * a smoothed width and leaves one-channel buffers alone.
 */
#include <gtest/gtest.h>

#include "engine/dsp/StereoWidth.h"
#include "StageTestSupport.h"

TEST (StereoWidth, widthCurve)
{
    struct Case { float l, r, width, expectedL, expectedR; };
    // For input (1, 0) the mid and side are both 0.5. At width 0.25 the side becomes 0.25, giving
    // 0.75 and 0.25.
    for (const auto& c : { Case { 1.0f, 0.0f, 0.5f, 1.0f, 0.0f },    // 0.5 keeps the image
                           Case { 1.0f, 0.0f, 0.0f, 0.5f, 0.5f },    // 0 is mono
                           Case { 1.0f, 0.0f, 1.0f, 1.5f, -0.5f },   // 1 doubles the side
                           Case { 1.0f, 0.0f, 0.25f, 0.75f, 0.25f },
                           Case { 0.3f, -0.3f, 0.0f, 0.0f, 0.0f },
                           Case { 0.4f, 0.4f, 1.0f, 0.4f, 0.4f } })  // a centred (mono) input stays as it is
    {
        float l = c.l, r = c.r;
        widenPair (l, r, c.width);
        EXPECT_FLOAT_EQ (l, c.expectedL) << "width " << c.width;
        EXPECT_FLOAT_EQ (r, c.expectedR) << "width " << c.width;
    }
}

TEST (StereoWidth, rampsPerSampleAndLeavesMonoBuffersAlone)
{
    auto width = heldAt (0.5f);
    width.reset (48000.0, 4.0 / 48000.0); // four samples from 0.5 to 0
    width.setTargetValue (0.0f);

    juce::AudioBuffer<float> stereo (2, 4);
    for (int i = 0; i < 4; ++i)
    {
        stereo.setSample (0, i, 1.0f);
        stereo.setSample (1, i, 0.0f);
    }
    // The first sample already uses 0.375, so the smoother steps before each sample is processed.
    // L − R equals 2 · width, so width 0.375 gives 0.75.
    processStereoWidth (stereo, width);
    for (int i = 0; i < 4; ++i) // widths 0.375, 0.25, 0.125, 0
        EXPECT_FLOAT_EQ (stereo.getSample (0, i) - stereo.getSample (1, i), 0.75f - 0.25f * (float) i) << i;

    auto monoWidth = heldAt (1.0f);
    auto mono = noiseSignal (32, 1);
    const auto before = mono;
    // At width 1 a stereo pair would change, but a one-channel buffer must come out unchanged.
    processStereoWidth (mono, monoWidth);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ (mono.getSample (0, i), before.getSample (0, i));
}
