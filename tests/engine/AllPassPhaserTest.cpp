#include <gtest/gtest.h>

#include "engine/dsp/AllPassPhaser.h"

// The phaser must give JUCE's phaser's output at mix 1 bit for bit: through rate, depth and
// feedback changes (each ramps), blocks of any length, a reset and a new rate.
TEST (AllPassPhaser, givesJucesFullyWetPhaserOutputBitForBit)
{
    constexpr int maxBlock = 512;
    constexpr float centreHz = 800.0f;
    juce::dsp::Phaser<float> reference;
    AllPassPhaser phaser;
    juce::Random random (11);
    juce::AudioBuffer<float> expected (2, maxBlock), actual (2, maxBlock);
    reference.setMix (1.0f); // preparing takes it without a ramp

    for (double rate : { 48000.0, 96000.0 })
    {
        const juce::dsp::ProcessSpec spec { rate, maxBlock, 2 };
        reference.prepare (spec);
        phaser.prepare (spec);
        for (int block = 0; block < 400; ++block)
        {
            if (block % 40 == 0)
            {
                const float r = 0.01f + 19.99f * random.nextFloat();
                const float depth = block % 80 == 0 ? 0.0f : random.nextFloat();
                const float feedback = block % 120 == 0 ? 0.0f : 1.8f * random.nextFloat() - 0.9f;
                auto configure = [&] (auto& p)
                {
                    p.setRate (r);
                    p.setDepth (depth);
                    p.setCentreFrequency (centreHz);
                    p.setFeedback (feedback);
                };
                configure (reference);
                configure (phaser);
            }
            if (block == 200)
            {
                reference.reset();
                phaser.reset();
            }

            const int n = 1 + random.nextInt (maxBlock);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                    expected.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);
            actual.makeCopyOf (expected, true);

            auto process = [n] (auto& effect, juce::AudioBuffer<float>& b)
            {
                juce::dsp::AudioBlock<float> all (b);
                auto view = all.getSubBlock (0, (size_t) n);
                effect.process (juce::dsp::ProcessContextReplacing<float> (view));
            };
            process (reference, expected);
            process (phaser, actual);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ (actual.getSample (ch, i), expected.getSample (ch, i))
                        << "rate " << rate << " block " << block << " channel " << ch << " sample " << i;
        }
    }
}
