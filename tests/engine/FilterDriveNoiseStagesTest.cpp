#include <gtest/gtest.h>

#include "engine/BCAP.h"
#include "engine/Saturation.h"
#include "StageTestSupport.h"

namespace
{
void prepare (BCAP& p, double rate, int block)
{
    p.setPlayConfigDetails (2, 2, rate, block);
    p.prepareToPlay (rate, block);
}

BlockValues valuesAt (double rate, int block)
{
    BlockValues v;
    v.hostRate = v.runningRate = rate;
    v.hostSamples = block;
    return v;
}
} // namespace

// Drive and tone take the same LFO value per sample, and the depth ramp steps once per sample
// for the pair, not once for each.
TEST (FilterDriveNoiseStages, saturationToneReplaysTheDriveLfo)
{
    constexpr double rate = 48000.0;
    constexpr int n = 64;
    BCAP p;
    prepare (p, rate, n);
    auto& lfo = p.lfos[(size_t) LfoId::sat];
    lfo.rate.store (300.0f);
    lfo.phase.store (0.7f);
    lfo.depth.reset (rate, 2.0 * n / rate);
    lfo.depth.setCurrentAndTargetValue (0.0f);
    lfo.depth.setTargetValue (1.0f);
    p.smoothers[BCAP::smSatDrive].setCurrentAndTargetValue (0.3f);
    p.smoothers[BCAP::smSatTone].setCurrentAndTargetValue (0.5f);

    auto b = noiseBuffer (2, n, 0.5f);
    const auto input = b;
    auto v = valuesAt (rate, n);
    v.satLfoMode = 2;
    p.applySaturationDrive (b, v);
    p.applySaturationTone (b, v);

    EXPECT_FLOAT_EQ (lfo.depth.getCurrentValue(), 0.5f);
    std::array<float, 2> z {};
    const float edge = lfoEdgeForRate (300.0f);
    for (int i = 0; i < n; ++i)
    {
        const float d = (float) (i + 1) / (2.0f * n);
        const float phase = 0.7f - (float) (n - i) * 300.0f / (float) rate;
        const float s = (lfoWaveform (phase, 0, 0.0f, edge) - 0.5f) * d;
        const float k = 0.3f + s, t = 0.5f + s;
        for (int ch = 0; ch < 2; ++ch)
        {
            const float expected = toneSample (saturationDrive (input.getSample (ch, i), k), z[(size_t) ch], t,
                                               toneCoefficient (t, rate));
            ASSERT_NEAR (b.getSample (ch, i), expected, 2e-5f) << "sample " << i << " ch " << ch;
        }
    }
}

// The default low-pass sits at 20 kHz: at a 32 kHz rate it must stay below Nyquist and stable.
TEST (FilterDriveNoiseStages, defaultLowPassIsStableAt32k)
{
    constexpr double rate = 32000.0;
    constexpr int n = 512;
    BCAP p;
    prepare (p, rate, n);
    const auto v = valuesAt (rate, n);
    float peak = 0.0f;
    for (int block = 0; block < 62; ++block)
    {
        auto b = noiseBuffer (2, n, 0.5f, block);
        p.applyLowPass (b, v);
        peak = std::max (peak, b.getMagnitude (0, n));
    }
    ASSERT_TRUE (std::isfinite (peak));
    EXPECT_LT (peak, 2.0f);
    for (const auto& f : p.lpFilters)
        EXPECT_LT (f.getCutoffFrequency(), rate / 2.0);
}
