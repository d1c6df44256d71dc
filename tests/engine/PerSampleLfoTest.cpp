#include <gtest/gtest.h>

#include "engine/PerSampleLfo.h"

TEST (PerSampleLfo, stepsBackFromTheEndPhaseAndAdvancesTheDepthOncePerSample)
{
    // Triangle at 480 Hz, 48 kHz: sample i of 10 sits at 0.5 - (10 - i) x 0.01.
    LfoState record;
    record.phase = 0.5f;
    record.rate = 480.0f;
    record.shape = 3;
    record.depth.reset (10);
    record.depth.setCurrentAndTargetValue (0.0f);
    record.depth.setTargetValue (1.0f);

    PerSampleLfo lfo (record, true, 10, 48000.0);
    for (int i = 0; i < 10; ++i)
    {
        const float depth = 0.1f * (float) (i + 1);
        const float phase = 0.5f - (float) (10 - i) * 0.01f;
        EXPECT_NEAR (lfo.nextHalfSwing (i), (2.0f * phase - 0.5f) * depth, 1e-5f) << i;
    }
    EXPECT_FLOAT_EQ (record.depth.getCurrentValue(), 1.0f);
}

TEST (PerSampleLfo, offOrShallowGivesNoSwingButStillAdvancesTheDepth)
{
    struct Case { bool enabled; float depth; };
    for (const auto& c : { Case { false, 1.0f }, Case { true, 0.001f } })
    {
        LfoState record;
        record.depth.reset (4);
        record.depth.setCurrentAndTargetValue (0.0f);
        record.depth.setTargetValue (c.depth);
        PerSampleLfo lfo (record, c.enabled, 4, 48000.0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (lfo.nextHalfSwing (i), 0.0f);
        EXPECT_FALSE (record.depth.isSmoothing()) << c.enabled;
    }
}
