#include "engine/dsp/HalfBandOversampler.h"

#include <gtest/gtest.h>

// Both directions must give JUCE's output bit for bit over random blocks of any length up to the
// prepared one, through resets, with the running block changed between them as the chain does;
// mono host blocks run too.
TEST (HalfBandOversampler, givesJucesOversamplingOutputBitForBit)
{
    constexpr int maxBlock = 512, blocks = 300;
    juce::dsp::Oversampling<float> reference (2, 1, juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple, true, false);
    HalfBandOversampler ours;
    reference.initProcessing (maxBlock);
    ours.initProcessing (maxBlock);
    EXPECT_EQ (ours.getLatencyInSamples(), reference.getLatencyInSamples());

    juce::Random random (11);
    juce::AudioBuffer<float> expected (2, maxBlock), actual (2, maxBlock);
    for (int block = 0; block < blocks; ++block)
    {
        if (block == 1 || block == blocks / 2)
        {
            reference.reset();
            ours.reset();
        }
        const int n = 1 + random.nextInt (maxBlock);
        const size_t channels = block % 7 == 3 ? 1 : 2;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < n; ++i)
                expected.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);
        actual.makeCopyOf (expected, true);

        juce::dsp::AudioBlock<float> expectedBlock = juce::dsp::AudioBlock<float> (expected).getSubBlock (0, (size_t) n).getSubsetChannelBlock (0, channels);
        juce::dsp::AudioBlock<float> actualBlock = juce::dsp::AudioBlock<float> (actual).getSubBlock (0, (size_t) n).getSubsetChannelBlock (0, channels);
        auto expectedUp = reference.processSamplesUp (expectedBlock);
        auto actualUp = ours.processSamplesUp (actualBlock);
        ASSERT_EQ (actualUp.getNumSamples(), expectedUp.getNumSamples());
        for (size_t ch = 0; ch < channels; ++ch)
            for (size_t i = 0; i < expectedUp.getNumSamples(); ++i)
            {
                ASSERT_EQ (actualUp.getSample ((int) ch, (int) i), expectedUp.getSample ((int) ch, (int) i))
                    << "up, block " << block << " channel " << ch << " sample " << i;
                // A nonlinear change, so that the decimator sees content the interpolator did not make.
                const float changed = std::tanh (3.0f * expectedUp.getSample ((int) ch, (int) i));
                expectedUp.setSample ((int) ch, (int) i, changed);
                actualUp.setSample ((int) ch, (int) i, changed);
            }

        reference.processSamplesDown (expectedBlock);
        ours.processSamplesDown (actualBlock);
        for (size_t ch = 0; ch < channels; ++ch)
            for (int i = 0; i < n; ++i)
                ASSERT_EQ (actual.getSample ((int) ch, i), expected.getSample ((int) ch, i))
                    << "down, block " << block << " channel " << ch << " sample " << i;
    }
}
