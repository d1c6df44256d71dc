#include <gtest/gtest.h>

#include "engine/lfo/LfoWaveform.h"
#include "engine/dsp/SplitModulation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int n = 64;
// The ranges of the "split_cut" and "split_res" parameters.
constexpr FilterSweepRange splitRange { 20.0f, 20000.0f, 0.1f, 2.0f };

struct Split
{
    juce::SmoothedValue<float> cutoff, resonance;
    LfoState lfo;
    std::vector<float> cutoffs = std::vector<float> (n), resonances = std::vector<float> (n);

    Split (float hz, float res, float depth)
    {
        cutoff.setCurrentAndTargetValue (hz);
        resonance.setCurrentAndTargetValue (res);
        lfo.depth.setCurrentAndTargetValue (depth);
    }

    void run (int mode, double runningRate)
    {
        modulateSplit (cutoff, resonance, lfo, mode, splitRange, runningRate, cutoffs.data(), resonances.data(), n);
    }
};
} // namespace

TEST (SplitModulation, followsTheSmoothersPerSampleWithoutDepth)
{
    Split s (1000.0f, 0.7f, 0.0f);
    s.cutoff.reset (n);
    s.cutoff.setTargetValue (2000.0f);
    s.run (2, 48000.0);
    for (int i = 0; i < n; ++i)
    {
        EXPECT_NEAR (s.cutoffs[(size_t) i], 1000.0f + 1000.0f * (float) (i + 1) / n, 0.05f) << i;
        EXPECT_FLOAT_EQ (s.resonances[(size_t) i], 0.7f);
    }
}

TEST (SplitModulation, evaluatesTheLfoAtEachSamplesPhaseWithinTheBlock)
{
    // One rising-ramp cycle per block ending at phase 0: sample i sits at phase i / n, so the
    // cut-off sweeps two octaves either side of its base and the resonance by up to 1.
    struct Case { int mode; bool cutoffMoves, resonanceMoves; };
    for (const auto& c : { Case { 0, true, false }, Case { 1, false, true }, Case { 2, true, true },
                           Case { 3, false, false }, Case { 7, false, false } })
    {
        Split s (1000.0f, 1.0f, 1.0f);
        s.lfo.shape = 1;
        s.lfo.rate = 48000.0f / n;
        s.lfo.phase = 0.0f;
        s.run (c.mode, 48000.0);
        for (int i = 1; i < 3 * n / 4; i += 5) // the ramp part, before the edge of the last quarter
        {
            const auto g = ((float) i / n / (1.0f - lfoEdgeForRate (48000.0f / n)) - 0.5f) * 2.0f;
            EXPECT_NEAR (s.cutoffs[(size_t) i], c.cutoffMoves ? 1000.0f * std::exp2 (2.0f * g) : 1000.0f, 1.0f)
                << "mode " << c.mode << ", sample " << i;
            EXPECT_NEAR (s.resonances[(size_t) i], c.resonanceMoves ? std::clamp (1.0f + g, 0.1f, 2.0f) : 1.0f, 1.0e-4f)
                << "mode " << c.mode << ", sample " << i;
        }
    }
}

TEST (SplitModulation, keepsEveryCutoffBelowNyquistAtLowRates)
{
    for (const double rate : { 32000.0, 44100.0 })
    {
        Split s (20000.0f, 0.7f, 1.0f);
        s.lfo.rate = 3.0f;
        s.run (0, rate);
        for (const auto hz : s.cutoffs)
        {
            EXPECT_LT (hz, 0.5 * rate);
            EXPECT_GE (hz, 20.0f);
        }
    }
}
