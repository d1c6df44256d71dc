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

    expectTheSameOutputBitForBit (reference, phaser, random, 40, [&] (int block, juce::Random& r)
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
