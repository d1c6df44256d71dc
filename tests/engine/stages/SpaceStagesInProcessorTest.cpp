/*
 * Runs the delay and the freeze through the whole processor with every other stage bypassed. The
 * tests check that loop-mode delay output does not depend on block size, that feedback decays in
 * each combination of loop mode and oversampling, and that an oversampled freeze loops one beat
 * counted in device samples. The helpers build a noise burst with silence on both sides and
 * measure a peak over a range.
 */
#include "support/ProcessorFixture.h"

#include <cmath>

namespace
{
// Only the delay runs; the chain around it changes nothing.
void delayAlone (ProcessorFixture& f, bool loopMode, float mix, float time)
{
    // Everything is bypassed first and only the delay is switched back on; both sides get the same
    // mix and time.
    f.bypassEverything();
    f.set ("bypass_delay", 0.0f);
    f.set ("delay_fb_loop", loopMode ? 1.0f : 0.0f);
    f.set ("delay_mix_l", mix);
    f.set ("delay_mix_r", mix);
    f.set ("delay_time_l", time);
    f.set ("delay_time_r", time);
}

// Noise from `from` to `to`, silence around it.
juce::AudioBuffer<float> burst (int from, int to, int total)
{
    auto b = noiseSignal (total);
    for (int ch = 0; ch < 2; ++ch)
    {
        b.clear (ch, 0, from);
        b.clear (ch, to, total - to);
    }
    return b;
}

// Peak magnitude over samples from up to but not including to, across every channel.
float peakBetween (const juce::AudioBuffer<float>& b, int from, int to)
{
    float p = 0.0f;
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        p = std::max (p, b.getMagnitude (ch, from, to - from));
    return p;
}
} // namespace

TEST (SpaceStagesInProcessor, loopModeWithADelayShorterThanTheBlockMatchesSmallBlocks)
{
    // 1/32 beat at 120 BPM is 750 samples; blocks of 64 write every repeat back before it is read.
    // The burst comes after the delay time's first glide (from its prepared value) has ended.
    const auto input = burst (4800, 5100, 20000);
    std::array<juce::AudioBuffer<float>, 2> outputs;
    for (int i = 0; i < 2; ++i)
    {
        ProcessorFixture f (2048);
        delayAlone (f, true, 0.8f, 7.0f);
        f.prepare();
        // The first run uses blocks of 2048, the second blocks of 64, both on the same input.
        outputs[static_cast<size_t> (i)] = f.process (input, i == 0 ? 2048 : 64);
    }
    // ASSERT stops at the first mismatch, so a failure reports one sample instead of thousands.
    for (int ch = 0; ch < 2; ++ch)
        for (int k = 0; k < input.getNumSamples(); ++k)
            ASSERT_NEAR (outputs[0].getSample (ch, k), outputs[1].getSample (ch, k), 1e-6f) << ch << " " << k;
    EXPECT_GT (peakBetween (outputs[0], 5550, 5850), 0.05f);
    EXPECT_GT (peakBetween (outputs[0], 6300, 6600), 0.02f);
}

TEST (SpaceStagesInProcessor, feedbackDies)
{
    struct Case { bool loop, oversample; float mix, time; };
    for (const auto& c : { Case { false, false, 1.0f, 7.0f }, Case { true, false, 1.0f, 7.0f },
                           Case { false, true, 1.0f, 6.0f }, Case { true, true, 1.0f, 6.0f },
                           Case { true, false, 0.5f, 5.0f } })
    {
        ProcessorFixture f;
        delayAlone (f, c.loop, c.mix, c.time);
        f.set ("oversample", c.oversample ? 1.0f : 0.0f);
        f.prepare();
        // Four seconds at 48 kHz, with noise in the first block only.
        const auto out = f.process (burst (0, 512, 4 * 48000), 512);
        const auto info = ::testing::Message() << "loop " << c.loop << " oversample " << c.oversample << " mix " << c.mix;
        EXPECT_GT (peakBetween (out, 512, 24000), 0.01f) << info;
        // The first half second must echo, and the last second must be nearly silent.
        EXPECT_LT (peakBetween (out, 3 * 48000, 4 * 48000), 1e-3f) << info;
    }
}

TEST (SpaceStagesInProcessor, anOversampledFreezeLoopsOneBeatOfDeviceTime)
{
    // The slice is counted at the running rate: one beat at 120 BPM is 24000 device samples.
    ProcessorFixture f;
    f.bypassEverything();
    f.set ("oversample", 1.0f);
    f.prepare();
    // One second before the freeze, then three beats of 24000 samples.
    auto signal = noiseSignal (48000 + 3 * 24000);
    juce::AudioBuffer<float> out (2, signal.getNumSamples());
    juce::MidiBuffer midi;
    for (int start = 0; start < signal.getNumSamples(); start += 512)
    {
        // 48128 is 94 × 512, the first block start at or after 48000, so the freeze starts on a
        // block boundary.
        if (start == 48128)
            f.set ("freeze", 1.0f);
        const int n = std::min (512, signal.getNumSamples() - start);
        // The block refers to signal's own channels, so processBlock leaves its output in signal,
        // which the checks below read.
        juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), 2, start, n);
        f.processor.processBlock (block, midi);
    }
    float halfBeatDifference = 0.0f;
    for (int ch = 0; ch < 2; ++ch)
        for (int k = 48128 + 2000; k < 48128 + 2000 + 24000; ++k)
        {
            ASSERT_NEAR (signal.getSample (ch, k), signal.getSample (ch, k + 24000), 1e-4f) << ch << " " << k;
            halfBeatDifference = std::max (halfBeatDifference, std::abs (signal.getSample (ch, k) - signal.getSample (ch, k + 12000)));
        }
    EXPECT_GT (halfBeatDifference, 0.1f); // not a half-beat loop repeating twice
}
