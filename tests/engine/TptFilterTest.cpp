#include <gtest/gtest.h>

#include "engine/dsp/TptFilter.h"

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
