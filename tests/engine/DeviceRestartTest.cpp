#include <gtest/gtest.h>

#include "support/ProcessorFixture.h"

// A device that stops and starts again calls prepareToPlay once more. With the settings it
// already runs at, nothing that sounds may change: a held freeze, echoes and the reverb's tail
// go on exactly as if the device had never stopped. Other settings start from empty memories.
namespace
{
constexpr int block = 512;
constexpr int second = static_cast<int> (ProcessorFixture::rate);

juce::AudioBuffer<float> silence (int samples)
{
    juce::AudioBuffer<float> b (2, samples);
    b.clear();
    return b;
}

float peakOf (const juce::AudioBuffer<float>& b)
{
    return juce::jmax (b.getMagnitude (0, 0, b.getNumSamples()), b.getMagnitude (1, 0, b.getNumSamples()));
}

// Noise into the memories, the freeze switched on when asked, then a quarter second of silence.
void fillMemories (ProcessorFixture& f, const PatchValues& patch, bool freeze)
{
    f.bypassEverything();
    f.apply (patch);
    f.prepare();
    f.process (noiseSignal (2 * second), block);
    if (freeze)
        f.set ("freeze", 1.0f);
    f.process (silence (second / 4), block);
}
} // namespace

TEST (DeviceRestart, theSameSettingsKeepEveryMemoryAndOthersEmptyThem)
{
    const PatchValues echoesAndReverb { { "bypass_delay", 0.0f }, { "delay_mix_l", 0.8f }, { "delay_mix_r", 0.8f },
                                        { "delay_time_l", 0.0f }, { "delay_time_r", 2.0f }, { "bypass_comb", 0.0f },
                                        { "comb_feedback", 0.9f }, { "comb_freq", 0.3f }, { "bypass_reverb", 0.0f },
                                        { "reverb_mix", 0.8f }, { "bypass_flanger", 0.0f }, { "flanger_depth", 0.5f } };
    const PatchValues freeze { { "delay_time_l", 0.0f }, { "delay_time_r", 0.0f }, { "slow_delay", 1.0f } };
    struct Case { const char* name; PatchValues patch; bool freeze; double rate; int maxBlock; bool kept; };
    for (const auto& c : { Case { "a held freeze, same settings", freeze, true, ProcessorFixture::rate, block, true },
                           Case { "echoes and reverb, same settings", echoesAndReverb, false, ProcessorFixture::rate, block, true },
                           Case { "a held freeze, another rate", freeze, true, 96000.0, block, false },
                           Case { "a held freeze, another block size", freeze, true, ProcessorFixture::rate, 256, false },
                           Case { "echoes and reverb, another rate", echoesAndReverb, false, 44100.0, block, false } })
    {
        ProcessorFixture restarted (block), uninterrupted (block);
        fillMemories (restarted, c.patch, c.freeze);
        fillMemories (uninterrupted, c.patch, c.freeze);

        restarted.processor.setPlayConfigDetails (2, 2, c.rate, c.maxBlock);
        restarted.processor.prepareToPlay (c.rate, c.maxBlock);
        const auto after = restarted.process (silence (second / 2), std::min (block, c.maxBlock));
        if (! c.kept)
        {
            EXPECT_EQ (peakOf (after), 0.0f) << c.name;
            continue;
        }
        const auto expected = uninterrupted.process (silence (second / 2), block);
        ASSERT_GT (peakOf (expected), 0.01f) << c.name; // the memories sound
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < after.getNumSamples(); ++i)
                ASSERT_EQ (after.getSample (ch, i), expected.getSample (ch, i)) << c.name << " " << ch << " " << i;
    }
}
