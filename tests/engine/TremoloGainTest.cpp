#include <gtest/gtest.h>

#include "engine/dsp/TremoloGain.h"

TEST (TremoloGain, waveAtItsCornerPoints)
{
    // Edge 0.01: the rising curve is o + o^2 - o^3 with o = h / 0.99, then falls over the last 1 %.
    struct Case { float h, shape, expected; };
    for (const auto& c : { Case { 0.0f, 0.5f, 1.0f }, Case { 0.25f, 0.5f, 0.5f }, Case { 0.5f, 0.5f, 0.0f },
                           Case { 0.0f, 1.0f, 0.0f }, Case { 0.495f, 1.0f, 0.625f }, Case { 0.99f, 1.0f, 1.0f },
                           Case { 0.995f, 1.0f, 0.5f }, Case { 0.0f, 0.0f, 1.0f }, Case { 0.495f, 0.0f, 0.375f },
                           Case { 0.99f, 0.0f, 0.0f }, Case { 0.995f, 0.0f, 0.5f } })
        EXPECT_NEAR (tremoloWave (c.h, c.shape, 0.01f), c.expected, 1e-5f) << "h " << c.h << " shape " << c.shape;
}

TEST (TremoloGain, shapesBetweenMorphLinearly)
{
    for (float h = 0.0f; h < 1.0f; h += 0.0625f)
    {
        const float fall = tremoloWave (h, 0.0f, 0.05f), cosine = tremoloWave (h, 0.5f, 0.05f),
                    rise = tremoloWave (h, 1.0f, 0.05f);
        EXPECT_NEAR (tremoloWave (h, 0.25f, 0.05f), 0.5f * (fall + cosine), 1e-6f) << h;
        EXPECT_NEAR (tremoloWave (h, 0.75f, 0.05f), 0.5f * (cosine + rise), 1e-6f) << h;
    }
}

TEST (TremoloGain, gainSpansOneMinusDepthToOneAndEndsOnTheLfoPhase)
{
    // 4800 samples of a 10 Hz LFO at 48 kHz: one whole cycle ending at phase 0.3 plus offset 0.2.
    juce::AudioBuffer<float> buffer (2, 4800);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 1.0f, buffer.getNumSamples());

    applyTremoloGain (buffer, 0.6f, 0.6f, 0.5f, { 0.3f, 0.2f, 10.0f }, 48000.0);

    const auto range = buffer.findMinMax (0, 0, buffer.getNumSamples());
    EXPECT_NEAR (range.getStart(), 0.4f, 1e-4f);
    EXPECT_NEAR (range.getEnd(), 1.0f, 1e-4f);
    EXPECT_NEAR (buffer.getSample (1, 4799), 0.4f, 1e-5f); // cosine at h = 0.5
    EXPECT_NEAR (buffer.getSample (0, 2399), 1.0f, 1e-5f); // half a cycle earlier, h = 0
}
