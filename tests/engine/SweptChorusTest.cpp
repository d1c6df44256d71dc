#include "SideBySideEffects.h"

#include "engine/dsp/SweptChorus.h"

// The chorus must give JUCE's chorus's output bit for bit: through rate, depth, centre delay,
// feedback and mix changes (all but the centre delay ramp), blocks of any length, a reset
// and a new rate.
TEST (SweptChorus, givesJucesChorusOutputBitForBit)
{
    juce::dsp::Chorus<float> reference;
    SweptChorus chorus;
    juce::Random random (7);

    expectOutputWithin (0.0f, reference, chorus, random, 30, [&] (int block, juce::Random& r)
    {
        const float hz = 99.0f * r.nextFloat();
        const float depth = block % 90 == 0 ? 0.0f : r.nextFloat();
        const float centreMs = 1.0f + 40.0f * r.nextFloat();
        const float feedback = block % 120 == 0 ? 0.0f : 1.8f * r.nextFloat() - 0.9f;
        const float mix = block % 60 == 0 ? 1.0f : r.nextFloat();
        auto configure = [&] (auto& c)
        {
            c.setRate (hz);
            c.setDepth (depth);
            c.setCentreDelay (centreMs);
            c.setFeedback (feedback);
            c.setMix (mix);
        };
        configure (reference);
        configure (chorus);
    });
}
