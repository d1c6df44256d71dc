#pragma once

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>

// Runs a JUCE effect and the one that reproduces it over the same random stereo blocks, each
// of a random length up to 512 samples, at 44.1, 48 and 96 kHz, and requires every sample to lie
// within `tolerance` of JUCE's (0: the same float). Every `changeEvery` blocks `change (block, random)` gives both new settings; after
// the first block and halfway through each rate both are reset.
template <typename Reference, typename Ours, typename Change>
void expectOutputWithin (float tolerance, Reference& reference, Ours& ours, juce::Random& random, int changeEvery, Change change)
{
    constexpr int maxBlock = 512, blocks = 400;
    juce::AudioBuffer<float> expected (2, maxBlock), actual (2, maxBlock);
    float worst = 0.0f;

    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        const juce::dsp::ProcessSpec spec { rate, maxBlock, 2 };
        reference.prepare (spec);
        ours.prepare (spec);
        for (int block = 0; block < blocks; ++block)
        {
            if (block % changeEvery == 0)
                change (block, random);
            if (block == 1 || block == blocks / 2)
            {
                reference.reset();
                ours.reset();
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
            process (ours, actual);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                {
                    const float difference = std::abs (actual.getSample (ch, i) - expected.getSample (ch, i));
                    ASSERT_LE (difference, tolerance) << "gives " << actual.getSample (ch, i) << ", JUCE " << expected.getSample (ch, i)
                                                      << "; rate " << rate << " block " << block << " channel " << ch << " sample " << i;
                    worst = std::max (worst, difference);
                }
        }
    }
    ::testing::Test::RecordProperty ("worstDifference", juce::String (worst, 10).toStdString());
}
