#include <gtest/gtest.h>

#include "GraskTestSignals.h"
#include "support/StandaloneStages.h"

#include <cmath>

namespace
{
constexpr int block = 512;

struct SplitStage
{
    StandaloneStages s;
    BlockValues v;

    SplitStage (double rate, float cutoffHz, float lfoDepth = 0.0f)
    {
        s.set (ParameterIds::splitCut, cutoffHz);
        s.set (ParameterIds::splitRes, 0.7f);
        s.prepare (rate, block);
        v = StandaloneStages::valuesAt (rate, block);
        auto& lfo = s.lfo (LfoId::split);
        lfo.depth.setCurrentAndTargetValue (lfoDepth);
        lfo.rate = 3.0f;
    }

    // Runs the split over `blocks` blocks of a signal; returns the RMS of (output - input) over
    // the last of them, without its mean (a crushed silence sits half a step off zero, which the
    // chain's DC blocker removes), and the largest output magnitude seen.
    std::pair<double, float> run (double hz, int blocks, float amplitude = 0.5f)
    {
        double errorRms = 0.0;
        float peak = 0.0f;
        for (int b = 0; b < blocks; ++b)
        {
            const auto in = graskTest::sine (hz * (1.0 + 0.01 * b), v.runningRate, block, amplitude);
            auto out = in;
            s.stages.graskSplit.processSplit (out, v);
            peak = std::max ({ peak, out.getMagnitude (0, 0, block), out.getMagnitude (1, 0, block) });
            auto error = out;
            error.addFrom (0, 0, in, 0, 0, block, -1.0f);
            float mean = 0.0f;
            for (int i = 0; i < block; ++i)
                mean += error.getSample (0, i) / block;
            juce::FloatVectorOperations::add (error.getWritePointer (0), -mean, block);
            errorRms = graskTest::rms (error, 0);
        }
        return { errorRms, peak };
    }
};
} // namespace

TEST (GraskSplitStage, staysStableWithTheCrossoverAtItsTopAtLowRates)
{
    // 20 kHz, and the LFO pushing it two octaves higher still, lies above Nyquist below 40 kHz.
    for (const double rate : { 32000.0, 44100.0, 48000.0 })
        for (const bool postFilter : { false, true })
        {
            SplitStage s (rate, 20000.0f, 1.0f);
            s.v.graskAmount = 0.7f;
            s.v.splitFilter = postFilter;
            const auto [error, peak] = s.run (5000.0, 40, 0.9f);
            EXPECT_TRUE (std::isfinite (error)) << rate;
            EXPECT_LT (peak, 2.0f) << rate << (postFilter ? " with" : " without") << " the second low-pass";
        }
}

TEST (GraskSplitStage, crushesTheLowBandOnly)
{
    struct Case { float cutoffHz; double minError, maxError; };
    for (const auto& c : { Case { 20000.0f, 0.05, 1.0 }, Case { 20.0f, 0.0, 0.002 } })
    {
        SplitStage s (48000.0, c.cutoffHz);
        s.v.graskAmount = 0.8f;
        const auto [error, peak] = s.run (3000.0, 8);
        EXPECT_GE (error, c.minError) << c.cutoffHz;
        EXPECT_LE (error, c.maxError) << c.cutoffHz;
    }
}

TEST (GraskSplitStage, withoutCrushingStillSplitsAndFilters)
{
    // Amount 0 and slew 0 ("bypass_grask"): the low band passes the 16-bit quantiser only, so the
    // bands add back up to the input; the second low-pass still shapes the low band.
    SplitStage plain (48000.0, 1000.0f), filtered (48000.0, 1000.0f);
    filtered.v.splitFilter = true;
    EXPECT_LT (plain.run (500.0, 8).first, 2.0 / 65535.0);
    EXPECT_GT (filtered.run (500.0, 8).first, 0.05);
}
