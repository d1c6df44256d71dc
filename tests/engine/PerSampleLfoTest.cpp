#include <gtest/gtest.h>

#include "engine/lfo/PerSampleLfo.h"
#include "StageTestSupport.h"

// Sample i of a block of n sits (n - i) steps of rate / runningRate before the record's end phase.
TEST (PerSampleLfo, coversTheBlockBehindTheEndPhase)
{
    constexpr int n = 64;
    constexpr double rate = 32000.0;
    LfoState lfo;
    lfo.shape.store (1);
    lfo.rate.store (250.0f); // half a cycle over the block
    lfo.phase.store (0.3f);
    lfo.phaseOffset.store (0.1f);
    lfo.depth.reset (rate, 0.0);
    lfo.depth.setCurrentAndTargetValue (0.8f);

    PerSampleLfo swing { lfo, 0, n, rate, fullSwing };
    const float edge = lfoEdgeForRate (250.0f);
    for (int i = 0; i < n; ++i)
    {
        const float phase = 0.3f - (float) (n - i) * 250.0f / (float) rate;
        EXPECT_NEAR (swing.next(), (lfoWaveform (phase, 1, 0.1f, edge) - 0.5f) * 2.0f * 0.8f, 1e-5f) << i;
    }
}

TEST (PerSampleLfo, depthRampStepsOncePerSampleInEveryMode)
{
    for (int mode : { 0, 3 })
    {
        LfoState lfo;
        holdLfo (lfo, LfoPeak::top, 0.0f);
        lfo.depth.reset (48000.0, 10.0 / 48000.0);
        lfo.depth.setTargetValue (1.0f); // 0.1 per sample

        PerSampleLfo swing { lfo, mode, 10, 48000.0, halfSwing };
        for (int i = 1; i <= 10; ++i)
            EXPECT_NEAR (swing.next(), mode == 3 ? 0.0f : 0.05f * (float) i, 1e-6f) << "mode " << mode << " sample " << i;
        EXPECT_FLOAT_EQ (lfo.depth.getCurrentValue(), 1.0f);
    }
}

TEST (PerSampleLfo, silentAtNegligibleDepth)
{
    LfoState lfo;
    holdLfo (lfo, LfoPeak::bottom, 0.001f);
    PerSampleLfo swing { lfo, 2, 1, 48000.0, fullSwing };
    EXPECT_EQ (swing.next(), 0.0f);

    holdLfo (lfo, LfoPeak::bottom, 0.002f);
    PerSampleLfo deeper { lfo, 2, 1, 48000.0, fullSwing };
    EXPECT_FLOAT_EQ (deeper.next(), -0.002f);
}
