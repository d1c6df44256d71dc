#include <gtest/gtest.h>

#include "engine/processor/BCAP.h"

#include <cmath>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

juce::AudioBuffer<float> noiseBlock (int seed)
{
    juce::AudioBuffer<float> b (2, blockSize);
    juce::Random random (seed);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < blockSize; ++i)
            b.setSample (c, i, random.nextFloat() - 0.5f);
    return b;
}

BlockValues valuesAt (double runningRate)
{
    BlockValues v;
    v.hostRate = rate;
    v.runningRate = runningRate;
    v.hostSamples = blockSize;
    return v;
}
} // namespace

TEST (SpaceStages, reverbBlendsTheSquaredMixOfWetWithTheRestOfDry)
{
    // Three processors on the same input: fully dry, fully wet, and the mix under test.
    BCAP dry, wet, half;
    for (auto* p : { &dry, &wet, &half })
        p->prepareToPlay (rate, blockSize);
    auto v = valuesAt (rate);
    v.reverbSize = 0.7f;

    for (int block = 0; block < 8; ++block)
    {
        const auto input = noiseBlock (block);
        auto dryOut = input, wetOut = input, halfOut = input;
        v.reverbMix = 0.0f;
        dry.applyReverb (dryOut, v);
        v.reverbMix = 1.0f;
        wet.applyReverb (wetOut, v);
        v.reverbMix = 0.5f;
        half.applyReverb (halfOut, v);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
            {
                ASSERT_EQ (dryOut.getSample (c, i), input.getSample (c, i));
                ASSERT_NEAR (halfOut.getSample (c, i), 0.75f * input.getSample (c, i) + 0.25f * wetOut.getSample (c, i), 1e-5f);
            }
    }
    EXPECT_EQ (half.lastReverbSettings[0], 0.7f);
    EXPECT_FLOAT_EQ (half.reverbParameters.damping, 0.45f * 0.7f + 0.3f);
}

TEST (SpaceStages, gateMeterFollowsHalfWayEachBlock)
{
    BCAP p;
    p.prepareToPlay (rate, blockSize);
    auto v = valuesAt (rate);
    juce::AudioBuffer<float> silence (2, blockSize);
    silence.clear();
    p.applyGate (silence, v);
    EXPECT_FLOAT_EQ (p.getEngineView().gateLevelDb(), -60.0f + (-100.0f + 60.0f) * 0.5f);
}

TEST (SpaceStages, loopModeAsksForTheWriteBackAndTheWriteBackClearsIt)
{
    BCAP p;
    p.prepareToPlay (rate, blockSize);
    auto v = valuesAt (rate);
    v.delayMixLeft = 0.5f;
    v.delayFeedbackLeft = 0.85f * 0.5f;
    auto b = noiseBlock (1);

    p.applyDelay (b, v);
    EXPECT_FALSE (p.delayLoopPending);
    v.delayFeedbackLoop = true;
    p.applyDelay (b, v);
    EXPECT_TRUE (p.delayLoopPending);
    p.writeBackDelayLoop (b);
    EXPECT_FALSE (p.delayLoopPending);

    v.delayMixLeft = 0.0f;
    p.applyDelay (b, v); // the mix ramps down to 0 over this block
    EXPECT_TRUE (p.delayLoopPending);
    p.writeBackDelayLoop (b);
    p.applyDelay (b, v); // nothing runs, nothing to write back
    EXPECT_FALSE (p.delayLoopPending);
}

TEST (SpaceStages, freezeCrossfadesFitTheCaptureAtTheOversampledRate)
{
    // A 5 ms crossfade at 2 x 384 kHz is 3840 samples: more than a fixed 2048-sample capture.
    constexpr double highRate = 384000.0;
    BCAP p;
    p.prepareToPlay (highRate, 4096);
    auto v = valuesAt (2.0 * highRate);
    juce::AudioBuffer<float> b (2, 8192);
    b.clear();
    for (bool on : { false, true, true, false, false })
    {
        v.freeze = on;
        p.applyFreeze (b, v);
    }
    EXPECT_EQ (p.freezeLooper.crossfadeSamples(), 3840);
    EXPECT_EQ (p.freezeLooper.crossfadePosition(), 3840);
    EXPECT_FALSE (p.freezeLooper.state().active);

    // Prepared again at a lower rate in the middle of a crossfade, the next block stays inside
    // the smaller capture.
    juce::AudioBuffer<float> small (2, 64);
    small.clear();
    v.freeze = true;
    p.applyFreeze (small, v);
    p.prepareToPlay (44100.0, 4096);
    juce::AudioBuffer<float> big (2, 4096);
    big.clear();
    p.applyFreeze (big, valuesAt (44100.0));
    EXPECT_LE (p.freezeLooper.crossfadeSamples(), p.freezeLooper.captureLength());
}
