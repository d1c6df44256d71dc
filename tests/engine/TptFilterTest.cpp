#include <gtest/gtest.h>

#include "engine/dsp/TptFilter.h"

#include <vector>

// The bank must sound exactly like JUCE's state-variable filters retuned per sample: the same
// bits out, whatever the cut-off and resonance do between samples, held or moving, at any rate.
TEST (TptFilter, matchesJuceStateVariableFiltersBitForBit)
{
    using JuceFilter = juce::dsp::StateVariableTPTFilter<float>;
    for (auto type : { TptFilter::Type::lowpass, TptFilter::Type::highpass })
        for (double rate : { 32000.0, 48000.0, 192000.0 })
        {
            TptFilterBank bank;
            bank.prepare (rate, type);
            std::array<JuceFilter, 4> reference;
            for (auto& f : reference)
            {
                f.prepare ({ rate, 512, 2 });
                f.setType (type);
            }

            juce::Random random (3);
            float cutoff = 1000.0f, resonance = 0.7f;
            for (int i = 0; i < 20000; ++i)
            {
                if (i % 500 < 250) // moving, then held
                {
                    cutoff = 20.0f + random.nextFloat() * (float) (rate * 0.45 - 20.0);
                    resonance = 0.1f + random.nextFloat() * 1.9f;
                }
                bank.tune (cutoff, resonance);
                for (int ch = 0; ch < 2; ++ch)
                {
                    auto& first = reference[(size_t) (2 * ch)];
                    auto& second = reference[(size_t) (2 * ch + 1)];
                    for (auto* f : { &first, &second })
                    {
                        f->setCutoffFrequency (cutoff);
                        f->setResonance (resonance);
                    }
                    const float x = random.nextFloat() * 2.0f - 1.0f;
                    const float expected = second.processSample (0, first.processSample (0, x));
                    ASSERT_EQ (bank.processPair (ch, x), expected) << "sample " << i << " at " << rate;
                }
            }
        }
}

// A run of pairs gives processPair's bits sample by sample, for blocks of any length, on one
// channel or two, with the tuning moving or held between samples.
TEST (TptFilter, processPairsGivesTheBitsOfOnePairAtATime)
{
    constexpr double rate = 48000.0;
    for (auto type : { TptFilter::Type::lowpass, TptFilter::Type::highpass, TptFilter::Type::bandpass })
        for (const int channels : { 1, 2 })
        {
            TptFilterBank pairs, single;
            pairs.prepare (rate, type);
            single.prepare (rate, type);
            juce::Random random (7);
            for (const int n : { 1, 2, 3, 64, 333, 1, 512 })
            {
                const bool moving = n % 2 == 1;
                std::vector<float> cutoffs, resonances;
                juce::AudioBuffer<float> b (channels, n);
                for (int i = 0; i < n; ++i)
                {
                    cutoffs.push_back (moving ? 20.0f + random.nextFloat() * 20000.0f : 300.0f);
                    resonances.push_back (moving ? 0.1f + random.nextFloat() * 1.9f : 0.7f);
                    for (int ch = 0; ch < channels; ++ch)
                        b.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);
                }
                const auto input = b;
                int expectedIndex = 0;
                pairs.processPairs (b.getArrayOfWritePointers(), channels, n,
                                    [&] (int i) { pairs.tune (cutoffs[(size_t) i], resonances[(size_t) i]); },
                                    [&] (int ch, int i, float y)
                                    {
                                        ASSERT_EQ (i * channels + ch, expectedIndex++) << "written out of order";
                                        b.setSample (ch, i, y);
                                    });
                for (int i = 0; i < n; ++i)
                {
                    single.tune (cutoffs[(size_t) i], resonances[(size_t) i]);
                    for (int ch = 0; ch < channels; ++ch)
                        ASSERT_EQ (b.getSample (ch, i), single.processPair (ch, input.getSample (ch, i)))
                            << "block of " << n << " sample " << i << " channel " << ch << " of " << channels;
                }
            }
        }
}
