#include <gtest/gtest.h>

#include "engine/lfo/PerSampleLfo.h"
#include "StageTestSupport.h"

#include <vector>

namespace
{
// The LFO waveform's bound against its exact value, and so between the two ways of taking it.
constexpr float waveformBound = 1e-6f;
} // namespace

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

// fill gives what as many calls of next() give, within 1e-6 (its cosines are a vector
// kernel's, next()'s the C library's), for stretches of any length, with phases plus offsets
// that wrap from above 1 and from below 0 or lie far out, and a depth ramp that crosses the
// negligible depth.
TEST (PerSampleLfo, fillGivesWhatOneSwingAtATimeGives)
{
    struct Case
    {
        float phase, offset, rate;
    };
    const Case cases[] {
        { 0.3f, 0.1f, 9.0f }, { 0.01f, 0.0f, 2000.0f }, { 0.95f, 0.9f, 300.0f }, { 0.2f, -0.7f, 40.0f },
        { 0.5f, 3.0e9f, 5.0f }, { 0.0f, -2.5e9f, 1.0e4f }, { 0.25f, -1.75f, 0.0f },
    };
    constexpr double rate = 96000.0;
    for (const auto& c : cases)
        for (const int n : { 1, 3, 4, 7, 64, 65, 200, 512 })
        {
            auto makeLfo = [&] (LfoState& lfo)
            {
                lfo.shape.store (0);
                lfo.rate.store (c.rate);
                lfo.phase.store (c.phase);
                lfo.phaseOffset.store (c.offset);
                lfo.depth.reset (rate, 100.0 / rate);
                lfo.depth.setCurrentAndTargetValue (0.0005f);
                lfo.depth.setTargetValue (0.9f);
            };
            LfoState filled, stepped;
            makeLfo (filled);
            makeLfo (stepped);
            std::vector<float> swings ((size_t) n);
            PerSampleLfo ours { filled, 0, n, rate, fullSwing };
            PerSampleLfo reference { stepped, 0, n, rate, fullSwing };
            // Calls of 5, 55 and 105 samples in turn.
            for (int start = 0, call = 0; start < n; ++call)
            {
                const int length = std::min (5 + call % 3 * 50, n - start);
                ours.fill (swings.data() + start, length);
                start += length;
            }
            for (int i = 0; i < n; ++i)
                ASSERT_NEAR (swings[(size_t) i], reference.next(), waveformBound)
                    << "phase " << c.phase << " offset " << c.offset << " rate " << c.rate << ", " << n << " samples, sample " << i;
            EXPECT_EQ (filled.depth.getCurrentValue(), stepped.depth.getCurrentValue());
        }
}
