/*
 * Three tests on the filter, drive, folder and noise stages. The first runs the saturation stage
 * alone on one 64-sample block while its LFO depth ramps up, and rebuilds every output sample by
 * hand from saturationDrive and toneSample, with one LFO value feeding both drive and tone. The
 * second runs the whole processor on ten seconds of noise at 32 and 44.1 kHz, with default or
 * extreme settings and with or without oversampling, and requires a finite peak below 4. The third
 * feeds noise through the chain with only the noise stage switched on and expects it back within
 * 1e-6.
 */
#include <gtest/gtest.h>

#include "engine/dsp/Saturation.h"
#include "StageTestSupport.h"
#include "support/StandaloneStages.h"

// Drive and tone take the same LFO value per sample, and the depth ramp steps once per sample
// for the pair, not once for each.
TEST (FilterDriveNoiseStages, saturationToneReplaysTheDriveLfo)
{
    constexpr double rate = 48000.0;
    constexpr int n = 64;
    StandaloneStages stages;
    stages.set (ParameterIds::satDrive, 0.3f);
    stages.set (ParameterIds::satTone, 0.5f);
    stages.prepare (rate, n);
    auto& lfo = stages.lfo (LfoId::sat);
    lfo.rate.store (300.0f);
    lfo.phase.store (0.7f);
    // The ramp lasts 2n / rate seconds, 128 samples, so one 64-sample block takes it exactly
    // halfway, which is checked after processing.
    lfo.depth.reset (rate, 2.0 * n / rate);
    lfo.depth.setCurrentAndTargetValue (0.0f);
    lfo.depth.setTargetValue (1.0f);

    auto b = noiseSignal (n, 2);
    const auto input = b;
    auto v = StandaloneStages::valuesAt (rate, n);
    v.satLfoMode = 2;
    stages.stages.saturation.process (b, v);

    EXPECT_FLOAT_EQ (lfo.depth.getCurrentValue(), 0.5f);
    std::array<float, 2> z {};
    const float edge = lfoEdgeForRate (300.0f);
    for (int i = 0; i < n; ++i)
    {
        // The ramp steps before each sample, so sample i uses depth (i + 1) / 128, reaching 64 /
        // 128 = 0.5 on the last sample.
        const float d = (float) (i + 1) / (2.0f * n);
        // Sample i sits n - i LFO steps of 300 / 48000 = 0.00625 before the stored 0.7; sample 0
        // is at 0.7 - 64 × 0.00625 = 0.3.
        const float phase = 0.7f - (float) (n - i) * 300.0f / (float) rate;
        const float s = (lfoWaveform (phase, 0, 0.0f, edge) - 0.5f) * d;
        // The same swing s moves drive and tone, so a second LFO read or a second ramp step for
        // tone would break the match.
        const float k = 0.3f + s, t = 0.5f + s;
        for (int ch = 0; ch < 2; ++ch)
        {
            // z carries each channel's tone state from sample to sample, so the reference runs the
            // same recursion as the stage.
            const float expected = toneSample (saturationDrive (input.getSample (ch, i), k), z[(size_t) ch], t,
                                               toneCoefficient (t, rate));
            ASSERT_NEAR (b.getSample (ch, i), expected, 2e-5f) << "sample " << i << " ch " << ch;
        }
    }
}

namespace
{
// A non-finite sample is returned as soon as it is found, because std::max would silently skip a
// NaN and leave a finite peak.
float peakOf (const juce::AudioBuffer<float>& b)
{
    float peak = 0.0f;
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = 0; i < b.getNumSamples(); ++i)
        {
            const float x = b.getSample (ch, i);
            if (! std::isfinite (x))
                return x;
            peak = std::max (peak, std::abs (x));
        }
    return peak;
}
} // namespace

// The default patch, and the same with every filter, drive, folder and noise control at its
// extreme and their LFOs at full depth, stay finite and bounded over 10 s of noise.
TEST (FilterDriveNoiseStages, processorStaysStableAtLowAndHighRates)
{
    struct Case { double rate; bool pushed, oversample; };
    for (const auto& c : { Case { 32000.0, false, false }, Case { 32000.0, true, false }, Case { 32000.0, true, true },
                           Case { 44100.0, true, false } })
    {
        ProcessorFixture f (512, c.rate);
        if (c.pushed)
        {
            // Every control pushed to its extreme at once, with full-depth, fast LFOs added below.
            for (const auto& [id, value] : { std::pair { "noise", 1.0f }, { "sat_drive", 1.0f }, { "sat_tone", 1.0f },
                                             { "wf_fold", 1.0f }, { "wf_symmetry", 0.7f }, { "hp_cut", 1200.0f },
                                             { "hp_res", 2.0f }, { "lp_cut", 20000.0f }, { "lp_res", 2.0f }, { "width", 1.0f } })
                f.set (id, value);
            for (const char* stem : { "hpf", "lpf", "sat", "wf", "noise" })
            {
                f.set (juce::String (stem) + "_lfo_depth", 1.0f);
                f.set (juce::String (stem) + "_lfo_mode", 2.0f);
                f.set (juce::String (stem) + "_lfo_rate", 16.0f);
            }
        }
        f.set ("oversample", c.oversample ? 1.0f : 0.0f);
        f.prepare();

        const auto out = f.process (noiseSignal ((int) c.rate * 10), 512);
        const float peak = peakOf (out);
        const auto label = std::to_string (c.rate) + (c.pushed ? " pushed" : " default") + (c.oversample ? " oversampled" : "");
        ASSERT_TRUE (std::isfinite (peak)) << label;
        // Noise near full scale with every drive and resonance at maximum still has to stay under
        // 4.
        EXPECT_LT (peak, 4.0f) << label;
    }
}

// With every other stage bypassed, the noise stage at amount 0 and width 0.5 gives back its input.
TEST (FilterDriveNoiseStages, noiseZeroAddsNothingInTheChain)
{
    ProcessorFixture f;
    f.bypassEverything();
    f.set ("bypass_noise_width", 0.0f);
    f.prepare();
    const auto in = noiseSignal (48000);
    const auto out = f.process (in, 512);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < in.getNumSamples(); ++i)
            ASSERT_NEAR (out.getSample (ch, i), in.getSample (ch, i), 1e-6f) << ch << " " << i;
}
