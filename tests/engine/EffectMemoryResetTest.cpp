#include <gtest/gtest.h>

#include "support/ProcessorFixture.h"

namespace
{
constexpr int block = 512;
constexpr int second = static_cast<int> (ProcessorFixture::rate);
// The output fades out before the reset empties the memories; one sample more for rounding.
constexpr int fadeOutSamples = static_cast<int> (SwitchFade::fadeSeconds * ProcessorFixture::rate) + 1;

juce::AudioBuffer<float> silence (int samples)
{
    juce::AudioBuffer<float> b (2, samples);
    b.clear();
    return b;
}

float peakOf (const juce::AudioBuffer<float>& b, int from = 0)
{
    const int n = b.getNumSamples() - from;
    return juce::jmax (b.getMagnitude (0, from, n), b.getMagnitude (1, from, n));
}
} // namespace

// Long echoes, a ringing comb, the reverb and a freeze loop all sound from memory; after a
// reset (after the output's fade-out) silence in gives exactly silence out, however much of
// each line was written before.
TEST (EffectMemoryReset, silencesEveryMemoryAtOnce)
{
    struct Case { const char* name; PatchValues patch; int secondsBefore; bool freezeBeforeReset; };
    const PatchValues echoes { { "bypass_delay", 0.0f }, { "delay_mix_l", 1.0f }, { "delay_mix_r", 1.0f },
                               { "delay_time_l", 0.0f }, { "delay_time_r", 2.0f }, { "slow_delay", 1.0f },
                               { "bypass_comb", 0.0f }, { "comb_feedback", 0.9f }, { "comb_freq", 0.3f },
                               { "bypass_reverb", 0.0f }, { "reverb_mix", 0.8f } };
    auto oversampledEchoes = echoes;
    oversampledEchoes.emplace_back ("oversample", 1.0f);
    auto loopedEchoes = echoes;
    loopedEchoes.emplace_back ("delay_fb_loop", 1.0f);
    const PatchValues freeze { { "delay_time_l", 0.0f }, { "slow_delay", 1.0f } };

    for (const auto& c : { Case { "echoes", echoes, 2, false }, Case { "echoes oversampled", oversampledEchoes, 2, false },
                           Case { "echoes in loop mode", loopedEchoes, 2, false },
                           Case { "a full freeze recording", freeze, 30, true } })
    {
        ProcessorFixture f (block);
        f.bypassEverything();
        f.apply (c.patch);
        f.prepare();
        f.process (noiseSignal (c.secondsBefore * second), block);
        if (c.freezeBeforeReset)
            f.set ("freeze", 1.0f);
        ASSERT_GT (peakOf (f.process (silence (second / 2), block)), 0.01f) << c.name; // the memories sound

        f.processor.resetDspState();
        EXPECT_EQ (peakOf (f.process (silence (3 * second), block), fadeOutSamples), 0.0f) << c.name;
    }
}
