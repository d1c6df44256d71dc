/*
 * Drives the delay, freeze, gate and reverb stages on their own, without the full chain, feeding
 * them seeded stereo noise or silence and reading each stage's own accessors. Each test prepares
 * its stage with a rate, a block size and two channels, then passes a BlockValues whose hostRate
 * stays at 48 kHz while runningRate may be an oversampled rate. The freeze test depends on the
 * order of its calls: it prepares the stage again in the middle of a crossfade and then processes
 * once more.
 */
#include <gtest/gtest.h>

#include "engine/stages/DelayStage.h"
#include "engine/stages/FreezeStage.h"
#include "engine/stages/GateStage.h"
#include "engine/stages/ReverbStage.h"

#include <cmath>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

// Seeded, so a given block number gives the same samples on every run, with values in [-0.5, 0.5).
juce::AudioBuffer<float> noiseBlock (int seed)
{
    juce::AudioBuffer<float> b (2, blockSize);
    juce::Random random (seed);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < blockSize; ++i)
            b.setSample (c, i, random.nextFloat() - 0.5f);
    return b;
}

// Only the running rate varies between callers; the host rate and host sample count stay at 48 kHz
// and 512.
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
    // Three reverbs on the same input: fully dry, fully wet, and the mix under test.
    RestingWork resting;
    // These are separate instances that get the same input every block, so their tails match and
    // the half-mix output can be compared with the other two sample by sample.
    ReverbStage dry { resting }, wet { resting }, half { resting };
    for (auto* r : { &dry, &wet, &half })
        r->prepare ({ rate, blockSize, 2 });
    auto v = valuesAt (rate);
    v.reverbSize = 0.7f;

    for (int block = 0; block < 8; ++block)
    {
        const auto input = noiseBlock (block);
        auto dryOut = input, wetOut = input, halfOut = input;
        v.reverbMix = 0.0f;
        dry.process (dryOut, v);
        v.reverbMix = 1.0f;
        wet.process (wetOut, v);
        v.reverbMix = 0.5f;
        half.process (halfOut, v);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
            {
                ASSERT_EQ (dryOut.getSample (c, i), input.getSample (c, i));
                // At mix 0.5 the wet gain is 0.5 squared, 0.25, and the dry gain is the remaining
                // 0.75; the check above shows that mix 0 passes the input bit for bit.
                ASSERT_NEAR (halfOut.getSample (c, i), 0.75f * input.getSample (c, i) + 0.25f * wetOut.getSample (c, i), 1e-5f);
            }
    }
    EXPECT_EQ (half.lastSize(), 0.7f);
    // With size 0.7 the damping is 0.45 * 0.7 + 0.3 = 0.615.
    EXPECT_FLOAT_EQ (half.parameters().damping, 0.45f * 0.7f + 0.3f);
}

TEST (SpaceStages, gateMeterFollowsHalfWayEachBlock)
{
    GateStage gate;
    gate.prepare ({ rate, blockSize, 2 });
    auto v = valuesAt (rate);
    juce::AudioBuffer<float> silence (2, blockSize);
    silence.clear();
    gate.process (silence, v);
    // The expected level is -60 + (-40) * 0.5 = -80 dB, half of the way from -60 to -100 within
    // one block.
    EXPECT_FLOAT_EQ (gate.levelDb(), -60.0f + (-100.0f + 60.0f) * 0.5f);
}

TEST (SpaceStages, loopModeAsksForTheWriteBackAndTheWriteBackClearsIt)
{
    DelayStage delay;
    delay.prepare ({ rate, blockSize, 2 });
    auto v = valuesAt (rate);
    v.delayMixLeft = 0.5f;
    v.delayFeedbackLeft = 0.85f * 0.5f;
    auto b = noiseBlock (1);

    delay.process (b, v);
    EXPECT_FALSE (delay.loopPending());
    v.delayFeedbackLoop = true;
    // Turning on the loop flag by itself makes the stage ask for a write-back after the block.
    delay.process (b, v);
    EXPECT_TRUE (delay.loopPending());
    delay.writeBackLoop (b);
    EXPECT_FALSE (delay.loopPending());

    v.delayMixLeft = 0.0f;
    delay.process (b, v); // the mix ramps down to 0 over this block
    EXPECT_TRUE (delay.loopPending());
    delay.writeBackLoop (b);
    // With the mix already at 0 the stage does not run, so no write-back is requested.
    delay.process (b, v); // nothing runs, nothing to write back
    EXPECT_FALSE (delay.loopPending());
}

TEST (SpaceStages, freezeCrossfadesFitTheCaptureAtTheOversampledRate)
{
    // A 5 ms crossfade at 2 x 384 kHz is 3840 samples: more than a fixed 2048-sample capture.
    constexpr double highRate = 384000.0;
    FreezeStage freeze;
    freeze.prepare ({ highRate, 4096, 2 });
    // The running rate is twice the prepared rate, so 5 ms is 0.005 * 768000 = 3840 samples.
    auto v = valuesAt (2.0 * highRate);
    juce::AudioBuffer<float> b (2, 8192);
    b.clear();
    // Freeze is on for two blocks and off for two; afterwards the crossfade position has reached
    // its full length and the looper state is inactive.
    for (bool on : { false, true, true, false, false })
    {
        v.freeze = on;
        freeze.process (b, v);
    }
    EXPECT_EQ (freeze.freezeLooper().crossfadeSamples(), 3840);
    EXPECT_EQ (freeze.freezeLooper().crossfadePosition(), 3840);
    EXPECT_FALSE (freeze.freezeLooper().state().active);

    // Prepared again at a lower rate in the middle of a crossfade, the next block stays inside
    // the smaller capture.
    juce::AudioBuffer<float> small (2, 64);
    small.clear();
    v.freeze = true;
    freeze.process (small, v);
    freeze.prepare ({ 44100.0, 4096, 2 });
    juce::AudioBuffer<float> big (2, 4096);
    big.clear();
    // valuesAt(44100) sets the running rate to the new rate while hostRate stays at 48 kHz; the
    // check only requires that the crossfade length no longer exceeds the capture.
    freeze.process (big, valuesAt (44100.0));
    EXPECT_LE (freeze.freezeLooper().crossfadeSamples(), freeze.freezeLooper().captureLength());
}
