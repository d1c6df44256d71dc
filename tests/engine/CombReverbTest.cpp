#include "SideBySideEffects.h"

#include "engine/dsp/CombReverb.h"

// The reverb must give JUCE's reverb's output bit for bit: through room size, damping, level,
// width and freeze changes (all but freeze ramp), blocks of any length, a reset and a new rate.
TEST (CombReverb, givesJucesReverbOutputBitForBit)
{
    juce::dsp::Reverb reference;
    CombReverb reverb;
    juce::Random random (5);

    expectOutputWithin (0.0f, reference, reverb, random, 25, [&] (int block, juce::Random& r)
    {
        juce::Reverb::Parameters p;
        p.roomSize = r.nextFloat();
        p.damping = r.nextFloat();
        p.wetLevel = block % 50 == 0 ? 1.0f : r.nextFloat();
        p.dryLevel = block % 50 == 0 ? 0.0f : r.nextFloat();
        p.width = block % 75 == 0 ? 1.0f : r.nextFloat();
        p.freezeMode = block % 100 == 75 ? 1.0f : 0.0f;
        reference.setParameters (p);
        reverb.setParameters (p);
    });
}

// A block the reverb only keeps warm on stays as it is, and every block it processes after such
// blocks is JUCE's reverb's, which processed them all: through ramps and blocks of any length.
TEST (CombReverb, blocksKeptWarmOnLeaveItAsIfItHadProcessedThem)
{
    constexpr int maxBlock = 512, blocks = 300, turnEvery = 7;
    juce::dsp::Reverb reference;
    CombReverb reverb;
    juce::Random random (11);
    const juce::dsp::ProcessSpec spec { 48000.0, maxBlock, 2 };
    reference.prepare (spec);
    reverb.prepare (spec);
    juce::AudioBuffer<float> input (2, maxBlock), expected (2, maxBlock), actual (2, maxBlock);
    int compared = 0;
    for (int block = 0; block < blocks; ++block)
    {
        if (block % 10 == 0)
        {
            juce::Reverb::Parameters p;
            p.roomSize = random.nextFloat();
            p.damping = random.nextFloat();
            p.dryLevel = random.nextFloat();
            reference.setParameters (p);
            reverb.setParameters (p);
        }
        const int n = 1 + random.nextInt (maxBlock);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < n; ++i)
                input.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);
        expected.makeCopyOf (input, true);
        actual.makeCopyOf (input, true);
        auto referenceBlock = juce::dsp::AudioBlock<float> (expected).getSubBlock (0, (size_t) n);
        auto ourBlock = juce::dsp::AudioBlock<float> (actual).getSubBlock (0, (size_t) n);
        reference.process (juce::dsp::ProcessContextReplacing<float> (referenceBlock));
        const bool warm = (block / turnEvery) % 2 == 0;
        const juce::dsp::ProcessContextReplacing<float> ours (ourBlock);
        if (warm)
            reverb.keepWarm (ours);
        else
            reverb.process (ours);
        const auto& wanted = warm ? input : expected;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < n; ++i)
                ASSERT_EQ (actual.getSample (ch, i), wanted.getSample (ch, i)) << "block " << block << " channel " << ch << " sample " << i;
        compared += warm ? 0 : n;
    }
    EXPECT_GT (compared, blocks * maxBlock / 8);
}
