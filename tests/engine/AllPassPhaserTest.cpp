#include "SideBySideEffects.h"

#include "engine/dsp/AllPassPhaser.h"

// The phaser must give JUCE's phaser's output at mix 1 bit for bit: through rate, depth and
// feedback changes (each ramps), blocks of any length, a reset and a new rate.
TEST (AllPassPhaser, givesJucesFullyWetPhaserOutputBitForBit)
{
    constexpr float centreHz = 800.0f;
    juce::dsp::Phaser<float> reference;
    AllPassPhaser phaser;
    juce::Random random (11);
    reference.setMix (1.0f); // preparing takes it without a ramp

    expectOutputWithin (0.0f, reference, phaser, random, 40, [&] (int block, juce::Random& r)
    {
        const float rate = 0.01f + 19.99f * r.nextFloat();
        const float depth = block % 80 == 0 ? 0.0f : r.nextFloat();
        const float feedback = block % 120 == 0 ? 0.0f : 1.8f * r.nextFloat() - 0.9f;
        auto configure = [&] (auto& p)
        {
            p.setRate (rate);
            p.setDepth (depth);
            p.setCentreFrequency (centreHz);
            p.setFeedback (feedback);
        };
        configure (reference);
        configure (phaser);
    });
}

// A mono block takes the path of either channel of a stereo one, whatever the block length.
TEST (AllPassPhaser, monoRunsAsEitherStereoChannel)
{
    constexpr double rate = 48000.0;
    AllPassPhaser mono, stereo;
    for (auto* p : { &mono, &stereo })
    {
        p->prepare ({ rate, 512, 2 });
        p->setRate (3.0f);
        p->setDepth (0.7f);
        p->setCentreFrequency (800.0f);
        p->setFeedback (0.0f);
    }
    juce::Random random (5);
    for (const int n : { 1, 3, 5, 6, 200, 512 })
    {
        juce::AudioBuffer<float> one (1, n), two (2, n);
        for (int i = 0; i < n; ++i)
        {
            const float x = random.nextFloat() * 2.0f - 1.0f;
            one.setSample (0, i, x);
            two.setSample (0, i, x);
            two.setSample (1, i, x);
        }
        juce::dsp::AudioBlock<float> monoBlock (one), stereoBlock (two);
        mono.process (juce::dsp::ProcessContextReplacing<float> (monoBlock));
        stereo.process (juce::dsp::ProcessContextReplacing<float> (stereoBlock));
        for (int i = 0; i < n; ++i)
            for (int ch = 0; ch < 2; ++ch)
                ASSERT_EQ (two.getSample (ch, i), one.getSample (0, i)) << "block of " << n << " sample " << i << " channel " << ch;
    }
}

// A block without channels has nothing to filter and reads no channel.
TEST (AllPassPhaser, aBlockWithoutChannelsIsLeftAlone)
{
    AllPassPhaser phaser;
    phaser.prepare ({ 48000.0, 512, 2 });
    juce::AudioBuffer<float> empty (0, 64);
    juce::dsp::AudioBlock<float> block (empty);
    phaser.process (juce::dsp::ProcessContextReplacing<float> (block));
    EXPECT_EQ (block.getNumChannels(), 0u);
}
