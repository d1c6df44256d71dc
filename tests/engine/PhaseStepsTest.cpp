#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

#include "engine/dsp/PhaseSteps.h"

// Taking many steps at once lands on the very float that stepping one at a time reaches: LFO
// rates from below 0.01 Hz to the 99 Hz limit at the rates the choruses run at, from phases all
// round the circle, over runs that cross powers of two and 2 pi many times.
TEST (PhaseSteps, manyStepsAtOnceMatchStepByStepBitForBit)
{
    juce::Random random (3);
    for (const double rate : { 44100.0, 48000.0, 96000.0, 192000.0, 384000.0 })
        for (int trial = 0; trial < 40; ++trial)
        {
            const float hz = trial == 0 ? 99.0f : trial == 1 ? 0.0f : std::pow (10.0f, random.nextFloat() * 4.0f - 2.0f);
            const float step = juce::MathConstants<float>::twoPi / static_cast<float> (rate) * hz;
            juce::dsp::Phase<float> expected;
            expected.phase = random.nextFloat() * 6.28f;
            float actual = expected.phase;
            for (int block = 0; block < 50; ++block)
            {
                const int n = 1 + random.nextInt (4096);
                for (int i = 0; i < n; ++i)
                    expected.advance (step);
                actual = advancePhase (actual, step, n);
                ASSERT_EQ (actual, expected.phase) << rate << " Hz " << hz << " block " << block;
            }
        }
}
